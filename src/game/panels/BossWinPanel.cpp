/*
 * Plays the end of a won boss level as a timed sequence: the gain and the praise are set, then the
 * emoji, the texts, the coins, the roller and the buttons follow one another. `OnCreate` hides
 * what is to appear later, and `OnStart` starts the sequence, whose waits add up to 1.4 seconds
 * before the buttons come.
 */
#include "game/panels/BossWinPanel.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"
#include "game/panels/Roller.h"
#include "shell/ui/WidgetUtils.h"

using namespace Engine;

namespace {

constexpr float UNTIL_EMOJI = 0.2F;
constexpr float UNTIL_TEXTS = 0.1F;
constexpr float FADE_SECONDS = 0.2F;

constexpr float COIN_START_SCALE = 0.6F;
constexpr float COIN_PEAK_SCALE = 1.3F;
constexpr float COIN_GROW_SECONDS = 0.3F;
constexpr float COIN_SETTLE_SECONDS = 0.4F;

}  // namespace

void BossWinPanel::OnCreate() {
    SetUpReward("RewardBtn", "ClaimBtn");
    _rewardBtn->Object().SetActive(false);
    _coin = _safeArea->Child<CanvasGroup>("Coin");
    _coin->SetAlpha(0);
    // The scale from which `PopCoins` grows the pile, to 1.3 and back to 1.
    _coin->Object().SetLocalScale(COIN_START_SCALE);
    _claimBtn->OnClick().Connect(this, [this] { Claim(CoinEarnWay::Boss, *_rewardBtn); });
}

void BossWinPanel::OnStart() {
    _roller->CanvasGp()->SetAlpha(0);
    StartFireworks();
    Run(PlayOpening());
}

Sequence BossWinPanel::PlayOpening() {
    ShowGain(*_claimBtn->Child("Text"), BaseReward());
    ShowGain(*_coin->Child("ClaimCoinCount"), BaseReward());
    PickPraise();
    co_await Seconds(UNTIL_EMOJI);

    PlayEmojiHop();
    co_await Seconds(UNTIL_TEXTS);

    FadeInTexts(FADE_SECONDS);
    co_await Seconds(FADE_SECONDS);

    PopCoins();
    // `PopCoins` returns at once, so this wait has to match its tweens: 0.3 + 0.4 seconds. A
    // shorter one would bring in the roller while the coins still move.
    co_await Seconds(COIN_GROW_SECONDS + COIN_SETTLE_SECONDS);

    _roller->Object().SetActive(true);
    co_await Fade(_roller->CanvasGp(), 1, FADE_SECONDS);

    // Only after the awaited fade, so the roller does not run before it is fully visible.
    _roller->EnableRunner();
    for (const Ref<Button> button : {_rewardBtn, _claimBtn}) {
        button->Object().SetActive(true);
        // Not awaited, so both buttons fade in together.
        Fade(button->GetOrAdd<CanvasGroup>(), 1, BUTTON_FADE_SECONDS).From(0);
    }
    Utils::PlayButtonLoopBreathAnim(*this, _rewardBtn->Object());
}

void BossWinPanel::PopCoins() {
    const Ref<SceneObject> pile = _coin->Object();
    pile->SetActive(true);
    // The fade is joined to the growth, so the coins are opaque as they reach their peak.
    TweenSequence(pile)
        .Append(ScaleTo(pile, COIN_PEAK_SCALE, COIN_GROW_SECONDS))
        .Join(Fade(_coin, 1, COIN_GROW_SECONDS))
        .Append(ScaleTo(pile, 1, COIN_SETTLE_SECONDS));
}
