#pragma once

#include "game/board/GameController.h"
#include "game/panels/ChoicePanel.h"

/// Says that more levels are on their way, and plays this one again. Nothing opens it at present.
class ComingSoonPanel : public ChoicePanel {
private:
    void OnCreate() override { LeaveOnClick("SafeArea/Bg/OkBtn", &GameController::Replay); }
};
