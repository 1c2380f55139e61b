/*
 * Lets one answer through: a button bound here acts only if `Decide` lets it.
 */
#include "game/panels/ChoicePanel.h"

#include <utility>

#include "engine/ui/Button.h"
#include "game/board/GameController.h"
#include "shell/ui/Panel.h"

using namespace Engine;

bool ChoicePanel::Decide() {
    // `exchange` returns the old flag: false at first, so the answer is true, and true ever after.
    return !std::exchange(_isDecided, true);
}

void ChoicePanel::LeaveOnClick(std::string_view buttonPath, WayOut wayOut) {
    const Ref<Button> button = Child<Button>(buttonPath);
    button->OnClick().Connect(this, [this, button, wayOut] {
        if (!Decide()) return;
        button->SetInteractable(false);
        Require<Panel>()->PlayFadeOutAnim();
        (*GameController::Current().*wayOut)();
    });
}
