#pragma once

#include "engine/scene/Component.h"

/// The hidden popup behind ten quick taps on the version line. "SafeArea/Bg/BackBtn" closes it.
class EggShellPanel : public Engine::Component {
private:
    void OnCreate() override;
};
