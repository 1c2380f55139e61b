/*
 * Wires two buttons: one leaves through GameController::Skip, the other destroys the panel if
 * Decide allows it.
 */
#include "game/panels/SkipBossLevelPanel.h"

#include "engine/ui/Button.h"
#include "game/board/GameController.h"
#include "shell/ui/Panel.h"

void SkipBossLevelPanel::OnCreate() {
    LeaveOnClick("SafeArea/Bg/SkipBtn", &GameController::Skip);
    Child<Engine::Button>("SafeArea/Bg/ContinueBtn")->OnClick().Connect(this, [this] {
        if (Decide()) Panel::DestroyPanel(Object());
    });
}
