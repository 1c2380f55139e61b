#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

/// The popup that offers coins for a rewarded video, with "RvBtn" and "CancelBtn" under "SafeArea/Bg". It stays open
/// when the video earns nothing.
class WatchRVPanel : public Engine::Component {
private:
    void OnCreate() override;
    void Watch();
    void OnVideoEnded(bool isRewarded);

    Engine::Ref<Engine::Button> _rvButton;
};
