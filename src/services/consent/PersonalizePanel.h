#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Toggle;
}

/// Lets the player change the consent to personalised ads. Its toggle starts off whatever was chosen before, and only
/// "SaveBtn" changes anything.
class PersonalizePanel : public Engine::Component {
private:
    void OnCreate() override;
    void Save();

    Engine::Ref<Engine::Toggle> _toggle;
};
