#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class FeedbackDataAccess;

/// The contact form: complaints to tick, a description and an e-mail address. It checks them, adds what is known of the
/// device and the player, signs the whole and hands it to the `FeedbackDataAccess` on the same object.
class FeedbackPanel : public Engine::Component {
public:
    /// In characters.
    static constexpr int DESCRIBETION_MAX_LENGTH = 990;
    static constexpr int EMAILE_MAX_LENGTH = 100;

    static constexpr std::string_view OPTIONS = "SafeArea/Bg/Options";
    static constexpr std::string_view DESCRIBE_FIELD = "SafeArea/Bg/DescribeField";
    static constexpr std::string_view EMAIL_FIELD = "SafeArea/Bg/EmailField";

    /// The feedback server's insert call, and the salt that it checks signatures with. Both come from the settings.
    static inline std::string FEEDBACK_URl;
    static inline std::string MD5_KEY;

    /// Not kept, since it is a component that may go at any time. Null when there is none.
    FeedbackDataAccess* DataAccesser() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void Submit();
};
