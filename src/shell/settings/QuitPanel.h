#pragma once

#include "engine/scene/Component.h"

/// Asks whether to leave the game. Its buttons are "ContinueBtn" and "QuitBtn" under "SafeArea/Bg".
class QuitPanel : public Engine::Component {
private:
    void OnCreate() override;
};
