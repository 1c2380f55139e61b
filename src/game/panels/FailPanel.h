#pragma once

#include "game/panels/ChoicePanel.h"

namespace Engine {
class Button;
}

enum class ReviveWay { coin, vedio };

/// Ends a classic level that was lost. It offers a replay, and a revive: for coins if the player has enough, else for a
/// video.
class FailPanel : public ChoicePanel {
protected:
    void BindReviveAndReplay();

private:
    void OnCreate() override { BindReviveAndReplay(); }
    void OnStart() override;

    void OnReviveClick();
    void OnVideoEnded(bool isRewarded);
    void Revive();

    Engine::Ref<Engine::Button> _reviveBtn;
    ReviveWay _reviveWay = ReviveWay::coin;
};
