#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

/// Shows the version, and leads to the privacy policy, the user agreement and the choice about personalised ads.
class AboutPanel : public Engine::Component {
public:
    /// The maker's web site, as "https://host", on which the two documents are.
    static void SetWebSite(std::string address) { s_webSite = std::move(address); }

private:
    void OnCreate() override;
    void OnStart() override;

    static inline std::string s_webSite;

    Engine::Ref<Engine::Text> _version;
};
