/*
 * Offers the boss level and carries out the answer. The opening shrinks the logo away and then
 * fades in the choice, taking input only at the end. Accepting and skipping both go through
 * `Decide`, so whichever comes first shuts out the other.
 */
#include "game/panels/ChallengeBossPanel.h"

#include <fmt/core.h>

#include "engine/animation/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/board/GameController.h"
#include "shell/Managers.h"
#include "shell/player/CoinValues.h"
#include "shell/scenes/LoadScenePanel.h"
#include "shell/ui/Panel.h"
#include "shell/ui/WidgetUtils.h"

using namespace Engine;

namespace {

constexpr float LOGO_PEAK_SCALE = 1.2F;
constexpr float BEAT_SECONDS = 0.2F;

}  // namespace

void ChallengeBossPanel::OnCreate() {
    _continueBtn = Child<Button>("SafeArea/ContinueBtn");
    _canvasGroup = Child<CanvasGroup>("SafeArea");
    _logo = Child("Logo");
    Child("../Unmask")->SetLocalScale(0);
    _continueBtn->OnClick().Connect(this, &ChallengeBossPanel::Accept);
    LeaveOnClick("SafeArea/SkipBtn", &GameController::Skip);

    // Without an opening, the logo is put straight to the scale 0 at which the opening would leave
    // it.
    if (Managers::IsFirstEnterGame) {
        _logo->SetLocalScale(0);
    } else {
        Run(PlayOpening());
    }
}

void ChallengeBossPanel::OnStart() {
    Child<Text>("SafeArea/Coin/ClaimCoinCount")->SetText(fmt::format("+{}", CoinValues::BossReward));
}

// Three beats of 0.2 seconds: the logo swells to 1.2, shrinks to nothing, and the choice fades in.
// Input is given back after the awaited tweens.
Sequence ChallengeBossPanel::PlayOpening() {
    _continueBtn->SetInteractable(false);
    _canvasGroup->SetAlpha(0);
    // Or a stray tap would skip the level by a button that cannot be seen yet.
    _canvasGroup->SetBlocksRaycasts(false);
    co_await TweenSequence(this)
        .Append(ScaleTo(_logo, LOGO_PEAK_SCALE, BEAT_SECONDS))
        .Append(ScaleTo(_logo, 0, BEAT_SECONDS))
        .Append(Fade(_canvasGroup, 1, BEAT_SECONDS));
    _canvasGroup->SetBlocksRaycasts(true);
    _continueBtn->SetInteractable(true);
    Utils::PlayButtonLoopBreathAnim(*this, _continueBtn->Object());
}

// The curtain is the parent, so it is looked up and set going while this popup is still in place;
// the popup destroys itself last.
void ChallengeBossPanel::Accept() {
    if (!Decide()) return;
    _continueBtn->SetInteractable(false);
    Child<LoadScenePanel>("..")->PlayEnlargeMaskAnim();
    GameController::Current()->BuildBossCars();
    Panel::DestroyPanel(Object());
}
