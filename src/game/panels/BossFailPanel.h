#pragma once

#include "game/board/GameController.h"
#include "game/panels/FailPanel.h"

/// Ends a boss level that was lost. A boss level can also be skipped.
class BossFailPanel : public FailPanel {
private:
    void OnCreate() override {
        BindReviveAndReplay();
        LeaveOnClick("SafeArea/SkipBtn", &GameController::Skip);
    }
};
