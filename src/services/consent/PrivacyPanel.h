#pragma once

#include "engine/scene/Component.h"

/// A notice about privacy that the player accepts with "SafeArea/Bg/AcceptBtn".
class PrivacyPanel : public Engine::Component {
private:
    void OnCreate() override;
    void Accept();
};
