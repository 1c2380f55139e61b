#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

/// Shows the version, and leads to the privacy policy, the user agreement and the choice about personalised ads.
class AboutPanel : public Engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Ref<Engine::Text> _version;
};
