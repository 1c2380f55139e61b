#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A message from the game server to the player, usually that there is a new version.
struct UpdateNotice {
    enum class Action { None, Update, OpenUrl, Cancel, Skip };

    struct Button {
        std::string title;
        Action action = Action::None;
        /// For `OpenUrl`: an http or https address.
        std::string url;
    };

    static constexpr size_t MAX_BUTTONS = 3;

    /// From the reply to "checkUpdate"; none when it has no "result" object. Throws for a reply that is no JSON object
    /// and for a notice without an id. Any other member of the wrong type counts as missing.
    static std::optional<UpdateNotice> FromReply(std::string_view reply);

    /// Whether any button has a label and does something.
    bool HasUsableButton() const;

    int id = 0;
    std::string title;
    std::string msg;
    std::vector<Button> buttons;
};
