/*
 * Runs the celebration on a fixed timetable and then pays out the reward. Init fills in the amount
 * and starts Celebrate, which enables the claim button as its last step. Claiming credits the
 * coins at once; Leave then fades the panel and plays the coin animation, whose callback destroys
 * the panel.
 */
#include "city/view/CompletedCityPanel.h"

#include <fmt/core.h>

#include "city/BuildAudioEffects.h"
#include "city/BuildController.h"
#include "city/data/CityData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/audio/AudioManager.h"
#include "shell/coins/CoinAnimationController.h"
#include "shell/player/UserDataManager.h"

using namespace Engine;

namespace {

// Seconds from the start of the celebration.
constexpr double FLAGS_TIME = 0.2;
constexpr double CHEER_TIME = 0.3;
constexpr double FIREWORKS_TIME = 0.5;
// The words need 0.1 seconds to fade, so they are gone at 2.0, when the reward starts to appear.
constexpr double WORDS_OUT_TIME = 1.9;
constexpr double REWARD_TIME = 2.0;
// The reward's fade of 0.2 seconds ends here, so the button works only once it is fully visible.
constexpr double CLAIM_TIME = 2.2;

constexpr float WORDS_FADE_SECONDS = 0.1F;
constexpr float FADE_SECONDS = 0.2F;
constexpr int FIREWORKS_ORDER = 4;

}  // namespace

void CompletedCityPanel::OnCreate() {
    _coinClaimPart = Child<CanvasGroup>("SafeArea/CoinClaimPart");
    _claimBtn = _coinClaimPart->Child<Button>("ClaimBtn");
    _claimBtn->OnClick().Connect(this, &CompletedCityPanel::OnClaimBtnClicked);
    // Stays off until Celebrate has run to its end.
    _claimBtn->SetInteractable(false);
    _coinClaimPart->SetAlpha(0);
}

void CompletedCityPanel::Init(const CityData& cityData) {
    // Only the address is kept, and it is read again on claiming and leaving, so the city's data
    // must outlive the panel.
    _cityData = &cityData;
    _coinClaimPart->Child<Text>("Coin/Count")->SetText(fmt::format("+{}", cityData.Reward));
    Run(Celebrate());
}

Sequence CompletedCityPanel::Celebrate() {
    // Each wait aims at a time counted from here, so delays do not add up: if the first wait ends
    // at 0.23 instead of 0.2, the next still aims at 0.3.
    const double start = Clock::Time();

    co_await Wait{.untilTime = start + FLAGS_TIME};
    Managers::Audio()->PlayOneShot(BuildAudioEffects::BlockCompleted);
    Child<ClipPlayer>("SafeArea/Flags")->Play();

    co_await Wait{.untilTime = start + CHEER_TIME};
    Child<SkeletonGraphic>("SafeArea/Assistant")->SetFrozen(false);

    co_await Wait{.untilTime = start + FIREWORKS_TIME};
    Launch("done_fireworks_left");
    Launch("done_fireworks_right");
    Child<ClipPlayer>("SafeArea/Content")->Play();

    co_await Wait{.untilTime = start + WORDS_OUT_TIME};
    // Kept, unlike the two bursts before it, because Leave has to remove it.
    _fireworksParticle = Launch("done_fireworks_loop");
    Fade(Child<Text>("SafeArea/Content"), 0, WORDS_FADE_SECONDS);

    co_await Wait{.untilTime = start + REWARD_TIME};
    Fade(_coinClaimPart, 1, FADE_SECONDS);

    co_await Wait{.untilTime = start + CLAIM_TIME};
    _claimBtn->SetInteractable(true);
    Utils::PlayButtonLoopBreathAnim(*this, _claimBtn->Object());
}

Ref<SceneObject> CompletedCityPanel::Launch(std::string_view fireworks) {
    const Ref<SceneObject> effect = Utils::InstantiateFromCommonAb(fireworks, Object());
    // The effect can be null, and the caller then gets the null back.
    if (effect) effect->GetOrAdd<CanvasParticles>()->SetSortingOrder(FIREWORKS_ORDER);
    return effect;
}

void CompletedCityPanel::OnClaimBtnClicked() {
    if (!_claimBtn->IsInteractable()) return;
    // Switched off before paying, so a second tap is turned away above and the reward is paid
    // once.
    _claimBtn->SetInteractable(false);
    Managers::UserData()->RewardCoins(_cityData->Reward, CoinEarnWay::FinishCity);
    Run(Leave());
}

Sequence CompletedCityPanel::Leave() {
    co_await Fade(Require<CanvasGroup>(), 0, FADE_SECONDS);
    if (_fireworksParticle) _fireworksParticle->Destroy();
    // The coins are already credited, so this is only for show. The faded panel stays until the
    // callback destroys it.
    BuildController::Current()->CoinAnimationController()->Play(
        _cityData->Reward, Owned(this, [panel = Ref(Object())] { panel->Destroy(); }));
}
