/*
 * Runs the part of a win popup that hands out coins. A derived panel calls SetUpReward first,
 * because the other methods use the references that it fills, and then plays the cheering in its
 * own rhythm. From there the roller reports cells to ShowMultiple, which keeps the sum for the
 * video up to date, until the player either claims or watches. Both ways meet in Pay, where
 * `_hasPaid` rules out a second payment, and the end of the coin animation leads to Close and the
 * next level.
 */
#include "game/panels/RewardPanel.h"

#include <fmt/core.h>

#include "engine/animation/ObjectTweens.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/extensions/UiExtensions.h"
#include "game/board/GameController.h"
#include "game/panels/MultipleItem.h"
#include "game/panels/Roller.h"
#include "services/ads/AdManager.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/coins/CoinAnimationController.h"
#include "shell/coins/CoinHud.h"
#include "shell/player/UserDataManager.h"

using namespace Engine;

namespace {

constexpr float FIRST_HOP = 150;
constexpr float SECOND_HOP = 100;
constexpr float RISE_SECONDS = 0.2F;
constexpr float BOUNCE_SECONDS = 0.1F;

constexpr float VIDEO_TAP_PAUSE = 1;
/// What a video pays before the roller has started.
constexpr int FALLBACK_MULTIPLE = 2;

}  // namespace

void RewardPanel::ShowGain(const SceneObject& label, int coins) {
    label.Require<Text>()->SetText(fmt::format("+{}", coins));
}

void RewardPanel::SetUpReward(std::string_view rewardButtonPath, std::string_view claimButtonPath) {
    _safeArea = Child("SafeArea");
    _smile = _safeArea->Child<Image>("SmileImg");
    _textParent = _safeArea->Child<CanvasGroup>("TextParent");
    _rewardBtn = _safeArea->Child<Button>(rewardButtonPath);
    _claimBtn = _safeArea->Child<Button>(claimButtonPath);
    _roller = _safeArea->Child<Roller>("Roller");

    _smile->SetAlpha(0);
    _textParent->SetAlpha(0);
    _claimBtn->Object().SetActive(false);
    _rewardBtn->OnClick().Connect(this, &RewardPanel::WatchVideo);
    _roller->OnRollerScrollingEvent.Connect(this, &RewardPanel::ShowMultiple);
    LiftCoinCounter();
}

/// Coins are going to fly to the counter, so it comes out from behind the backdrop. It need not go back: only a load of
/// the scene ends this panel.
void RewardPanel::LiftCoinCounter() {
    const Ref<CoinHud> counter = Scene::FindComponent<CoinHud>();
    if (!counter) return;
    counter->Object().SetParent(Object().Parent(), SceneObject::Keep::WorldPlacement);
    // Now that it has left its place behind the backdrop, the counter must not catch taps that are
    // meant for the panel.
    counter->GetOrAdd<CanvasGroup>()->SetBlocksRaycasts(false);
}

void RewardPanel::StartFireworks() {
    _fireworksParticle = Utils::InstantiateFromCommonAb("done_fireworks_loop", Object());
    // Taking over the index of the safe area puts the particles directly before it among the
    // siblings.
    if (_fireworksParticle) _fireworksParticle->SetSiblingIndex(_safeArea->SiblingIndex());
}

void RewardPanel::StopFireworks() {
    if (_fireworksParticle) _fireworksParticle->Destroy();
}

void RewardPanel::PickPraise() {
    _smile->SetSprite(Utils::GetRandomSucEmoji());
    _textParent->Child<Text>("GreatText")->SetText(Utils::GetRandomPraiseWorld());
}

// With the constants above, the emoji rises 150 in 0.2 s, drops in 0.1 s, then rises 100 and drops
// again in 0.1 s each, 0.5 s in all. The heights are counted from the starting one, so it lands
// where it stood.
void RewardPanel::PlayEmojiHop() {
    const Ref<SceneObject> emoji = _smile->Object();
    const float ground = emoji->LocalPosition().y;
    TweenSequence(emoji)
        .Append(MoveLocalY(emoji, ground + FIRST_HOP, RISE_SECONDS))
        .Join(Fade(_smile, 1, RISE_SECONDS))
        .Append(MoveLocalY(emoji, ground, BOUNCE_SECONDS))
        .Append(MoveLocalY(emoji, ground + SECOND_HOP, BOUNCE_SECONDS))
        .Append(MoveLocalY(emoji, ground, BOUNCE_SECONDS));
}

void RewardPanel::FadeInTexts(float seconds) {
    _textParent->Child<Text>("LevelIndex")->SetText(GameController::Current()->Data->DisplayName());
    Fade(_textParent, 1, seconds);
}

// A base of 50 on an x3 cell makes the button read "+150", and the same 150 is stored for
// WatchVideo.
void RewardPanel::ShowMultiple(const MultipleItem& item) {
    _rewardCount = BaseReward() * item.MultipleCount;
    _rewardBtn->Child<Text>("Multiple/Text")->SetText(fmt::format("x {}", item.MultipleCount));
    ShowGain(*_rewardBtn->Child("Count"), _rewardCount);
}

void RewardPanel::Claim(CoinEarnWay way, Button& vanishing) {
    if (_hasPaid || IsInterrupted()) return;
    SetChoiceInteractable(false);
    Fade(vanishing.GetOrAdd<CanvasGroup>(), 0, BUTTON_FADE_SECONDS).OnComplete([button = Ref(vanishing.Object())] {
        button->SetActive(false);
    });
    Pay(BaseReward(), way);
}

void RewardPanel::WatchVideo() {
    if (_hasPaid || IsInterrupted()) return;
    _roller->StopRoller();
    ButtonExtensions::DisableTouchForSeconds(*_rewardBtn, VIDEO_TAP_PAUSE);
    ButtonExtensions::DisableTouchForSeconds(*_claimBtn, VIDEO_TAP_PAUSE);
    // The sum is fixed before the video starts and travels in the callback, so later cells can't
    // change it. If no cell has been reported yet, a base of 50 gives 50 * 2 = 100.
    const int coins = _rewardCount > 0 ? _rewardCount : BaseReward() * FALLBACK_MULTIPLE;
    Managers::Ads()->ShowRewardVideo(AdUnit::DoubleBox, this,
                                     [this, coins](bool isRewarded) { OnVideoEnded(isRewarded, coins); });
}

void RewardPanel::OnVideoEnded(bool isRewarded, int coins) {
    // A claim made while the video was pending has already paid, so the late result is dropped.
    if (_hasPaid) return;
    if (!isRewarded) {
        SetChoiceInteractable(true);
        _roller->EnableRunner();
        return;
    }
    _rewardBtn->Object().SetActive(false);
    _claimBtn->Object().SetActive(false);
    Pay(coins, CoinEarnWay::BoxVideo);
}

void RewardPanel::SetChoiceInteractable(bool interactable) {
    _rewardBtn->SetInteractable(interactable);
    _claimBtn->SetInteractable(interactable);
}

void RewardPanel::Pay(int coins, CoinEarnWay way) {
    // The flag goes up before anything else, so a tap or video result that arrives during the coin
    // animation finds the reward paid.
    _hasPaid = true;
    _roller->StopRoller();
    Managers::UserData()->RewardCoins(coins, way);
    Utils::InstantiateFromCommonAb("CoinAnimationController", _safeArea)
        ->Require<CoinAnimationController>()
        ->Play(coins, Owned(this, [this] { Close(); }));
}

void RewardPanel::Close() {
    if (IsInterrupted()) return;
    StopFireworks();
    GameController::Current()->PlayNext();
}
