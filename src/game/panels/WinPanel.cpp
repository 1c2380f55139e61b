/*
 * Plays the end of a won level as one timed coroutine, PlayOpening, and then waits for clips and
 * buttons. The box first shows a preview of the award, the progress runs up, and SettleAward
 * replaces the preview in `_awardType` with what is really given. A box that gives something plays
 * "OpenBox", whose event starts the "EnableRoller" clip for coins or the unlock panel for a skin;
 * the roller itself starts from OnRollerEnbaledEvent. Without a skin, ShowButtons offers the
 * choice, and the base class pays and loads the next level.
 */
#include "game/panels/WinPanel.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ObjectTweens.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/board/GameController.h"
#include "game/panels/Roller.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/analytics/Analytics.h"
#include "shell/audio/AudioManager.h"
#include "shell/coins/CoinAnimationController.h"
#include "shell/player/UserDataManager.h"
#include "shell/tutorial/Assistant.h"
#include "shell/tutorial/HandFrames.h"
#include "shell/ui/UISpriteAnim.h"
#include "skins/SkinManager.h"
#include "skins/shop/UnlockSkinPanel.h"

using namespace Engine;

namespace {

constexpr std::string_view OPEN_BOX = "OpenBox";
constexpr std::string_view ENABLE_ROLLER = "EnableRoller";

// The beats of the opening, each in seconds after the one before.
constexpr float UNTIL_BOX = 0.2F;
constexpr float UNTIL_TEXTS = 0.1F;
constexpr float UNTIL_FILL = 0.2F;
constexpr float UNTIL_BUTTONS = 0.3F;
constexpr float UNTIL_BUTTONS_AFTER_BOX = 0.1F;

constexpr float BOX_START_SCALE = 0.4F;
constexpr float BOX_POP_SECONDS = 0.1F;
constexpr float PROGRESS_TEXT_FADE_SECONDS = 0.2F;
constexpr float TEXTS_FADE_SECONDS = 0.4F;
constexpr float FILL_FRAMES = 6;
constexpr float PERCENT = 100;
constexpr float ROCK_DEGREES = 25;
constexpr float ROCK_SECONDS = 0.08F;

constexpr Vec3 ASSISTANT_POSITION{0, 330, 0};
constexpr float HAND_DELAY = 0.6F;
constexpr float HAND_FADE_SECONDS = 0.1F;
constexpr float HAND_FRAME_SECONDS = 0.1F;
constexpr float HAND_PAUSE = 0.5F;

}  // namespace

void WinPanel::OnCreate() {
    // This fills `_safeArea`, `_claimBtn` and `_roller`, which the lines below already use, so it
    // has to come first.
    SetUpReward("ButtonParent/BreatheButton/RewardBtn", "ButtonParent/ClaimBtn");
    _box = _safeArea->Child("BoxImg");
    _buttonParent = _safeArea->Child("ButtonParent");
    _rewardParticle = _box->Child("BoxUp/light_coins");
    _progressText = _box->Child<Text>("BoxBottom/ProgressText");
    _progressImg = _box->Child<Image>("BoxBottom/ProgressImg");
    _continueBtn = _buttonParent->Child<Button>("BreatheButton/ContinueBtn");
    _animation = Require<ClipPlayer>();
    _coinAnimation =
        Utils::InstantiateFromCommonAb("CoinAnimationController", _safeArea)->Require<CoinAnimationController>();

    _continueBtn->Object().SetActive(false);
    // GetOrAdd makes sure that the group exists here and on the button area, because PlayOpening
    // and ShowButtons later fetch it with Require.
    _box->GetOrAdd<CanvasGroup>()->SetAlpha(0);
    _box->SetLocalScale(BOX_START_SCALE);
    _buttonParent->GetOrAdd<CanvasGroup>()->SetAlpha(0);
    _buttonParent->SetActive(false);
    _roller->Object().SetActive(false);
    _continueBtn->OnClick().Connect(this, [this] { Close(); });
    _claimBtn->OnClick().Connect(this, [this] { Claim(CoinEarnWay::Box, *_claimBtn); });
}

void WinPanel::OnStart() {
    StartFireworks();
    Run(PlayOpening());
}

int WinPanel::BaseReward() const {
    return Managers::UserData()->GetCurrentBoxReward();
}

Sequence WinPanel::PlayOpening() {
    const float progress = Managers::UserData()->GetBeforeRewardProgressValue();
    ShowProgress(progress, std::round(progress * PERCENT));
    _progressText->SetAlpha(0);
    PreviewAward();
    PickPraise();
    co_await Seconds(UNTIL_BOX);

    // The assistant runs beside the opening and isn't awaited, so its own delays don't shift the
    // beats that follow.
    if (GameController::Current()->Data->Index().Index <= 0) Run(ShowFirstLevelAssistant());
    PlayEmojiHop();
    Fade(_box->Require<CanvasGroup>(), 1, BOX_POP_SECONDS);
    ScaleTo(_box, 1, BOX_POP_SECONDS);
    co_await Seconds(UNTIL_TEXTS);

    Fade(_progressText, 1, PROGRESS_TEXT_FADE_SECONDS);
    FadeInTexts(TEXTS_FADE_SECONDS);
    co_await Seconds(UNTIL_FILL);
    co_await FillProgress();

    // From here `_awardType` is the final result. It has to be set before the clip plays, as
    // OnOpenBoxAnimPlayedEvent chooses by it.
    _awardType = SettleAward();
    if (_awardType == GameAwardType::Nothing) {
        co_await Seconds(UNTIL_BUTTONS);
    } else {
        _animation->Play(OPEN_BOX);
        Managers::Audio()->PlayOneShot(AudioEffects::LevelUp);
        co_await Seconds(_animation->Length(OPEN_BOX) + UNTIL_BUTTONS_AFTER_BOX);
    }
    // A skin gets no buttons: CelebrateSkin opens the unlock panel, and its continue click loads
    // the next level.
    if (IsAwardSkin()) co_return;
    // Stored before the buttons appear, so that IsInterrupted already holds back the first tap
    // while the rating popup is open.
    _ratePanel = GameController::Current()->ShowRateUsIfNeed();
    ShowButtons();
}

Sequence WinPanel::ShowFirstLevelAssistant() {
    _smile->Object().SetActive(false);
    _textParent->Object().SetActive(false);
    Utils::InstantiateFromCommonAb("Assistant", _box)
        ->Require<Assistant>()
        ->PlayInitAnimOnUdStructure("Done-Tutorial", ASSISTANT_POSITION);
    // As a child of the button area, the hand stays hidden until ShowButtons activates that area,
    // whatever its own alpha.
    const Ref<Image> hand = Utils::InstantiateFromCommonAb("DoneHand", _buttonParent)->Require<Image>();
    hand->SetAlpha(0);

    co_await Seconds(HAND_DELAY);
    co_await Fade(hand, 1, HAND_FADE_SECONDS);
    hand->Require<UISpriteAnim>()->InitSprites(LoadHandFrames(),
                                               /*isPlay=*/true, /*isLoop=*/true, HAND_FRAME_SECONDS, HAND_PAUSE);
}

Sequence WinPanel::FillProgress() {
    const float current = Managers::UserData()->GetCurrentRewardProgressValue();
    // A progress of 0 after the win stands for a box that has just become full, so the bar runs to
    // 1 instead of back. From 0.75 the step is then 0.25 / 6, about 0.042 a frame.
    const float target = current > 0 ? current : 1;
    float value = Managers::UserData()->GetBeforeRewardProgressValue();
    const float step = (target - value) / FILL_FRAMES;
    Managers::Audio()->PlayOneShot(AudioEffects::Exp);
    while (value < target) {
        value = std::min(value + step, target);
        // Rounding down on the way keeps the final number for the last frame: at 0.958 the text
        // reads 95%, and 100% comes with the full bar.
        ShowProgress(value, value < target ? std::floor(value * PERCENT) : std::round(target * PERCENT));
        co_await NextFrame();
    }
}

void WinPanel::ShowProgress(float progress, float percent) {
    _progressImg->SetFillAmount(progress);
    _progressText->SetText(fmt::format("{}%", static_cast<int>(percent)));
}

void WinPanel::ShowButtons() {
    const bool hasCoins = _awardType == GameAwardType::Coin;
    _buttonParent->SetActive(true);
    _continueBtn->Object().SetActive(!hasCoins);
    _claimBtn->Object().SetActive(hasCoins);
    _rewardBtn->Object().SetActive(hasCoins);
    Fade(_buttonParent->Require<CanvasGroup>(), 1, BUTTON_FADE_SECONDS);
    Utils::PlayButtonLoopBreathAnim(*this, _buttonParent->Child("BreatheButton"));
}

void WinPanel::PreviewAward() {
    const SkinAward award = Managers::Skin()->GetAwardSkinType();
    _awardType = award.type;
    _unlockSkinData = award.skinInfo;
    _box->Child("BoxUp/Theme")->SetActive(_awardType == GameAwardType::ThemeSkin);
    _box->Child("BoxUp/Car")->SetActive(_awardType == GameAwardType::CarSkin);
    _box->Child("BoxUp/Coin")->SetActive(!IsAwardSkin());
    // Past this check `_unlockSkinData` is used without a null test, here as in UnlockSkin and
    // CelebrateSkin, so a skin award has to come with its skin.
    if (!IsAwardSkin()) return;
    _box->Child<Image>(_awardType == GameAwardType::CarSkin ? "BoxUp/Car" : "BoxUp/Theme")
        ->SetSprite(_unlockSkinData->LoadThumbnail());
}

// Tries the skin first. If none is due or the unlock is refused, progress above 0 means that the
// box isn't full and gives nothing, while 0 means full and gives coins, whose amount is written on
// the labels before the clip opens the box.
GameAwardType WinPanel::SettleAward() {
    if (IsAwardSkin() && UnlockSkin()) return _awardType;
    if (Managers::UserData()->GetCurrentRewardProgressValue() > 0) return GameAwardType::Nothing;
    ShowGain(*_box->Child("BoxUp/Coin/ClaimCoinCount"), BaseReward());
    ShowGain(*_claimBtn->Child("Text"), BaseReward());
    return GameAwardType::Coin;
}

bool WinPanel::UnlockSkin() const {
    const bool isCar = _awardType == GameAwardType::CarSkin;
    const bool isUnlocked = isCar ? Managers::Skin()->UnlockCarSkinByLevel(*_unlockSkinData)
                                  : Managers::Skin()->UnlockThemeSkinByLevel(*_unlockSkinData);
    if (isUnlocked) Analytics::LogEvent(isCar ? "Skin_get_car" : "Skin_get_theme", {{"id", _unlockSkinData->Id}});
    return isUnlocked;
}

void WinPanel::OnOpenBoxAnimPlayedEvent() {
    if (_awardType == GameAwardType::Coin) _animation->Play(ENABLE_ROLLER);
    if (IsAwardSkin()) CelebrateSkin();
}

void WinPanel::CelebrateSkin() {
    // The unlock panel goes on to PlayNext without passing through Close, so the fireworks have to
    // end here.
    StopFireworks();
    _rewardParticle->Destroy();
    const SkinType type = _awardType == GameAwardType::CarSkin ? SkinType::Car : SkinType::Theme;
    UnlockSkinPanel::Show(Object().Parent(), type, *_unlockSkinData)->OnContinueClickEvent.Connect(this, [] {
        GameController::Current()->PlayNext();
    });
}

void WinPanel::OnRollerEnbaledEvent() {
    _roller->EnableRunner();
}

void WinPanel::PlayLoopRotateAnim(int loopCount) {
    const TweenSequence rocking(_box);
    // One loop takes 4 * 0.08 = 0.32 s and ends at 0 degrees, so that the next one starts upright.
    for (const float degrees : {-ROCK_DEGREES, 0.0F, ROCK_DEGREES, 0.0F}) {
        rocking.Append(RotateLocal(_box, {0, 0, degrees}, ROCK_SECONDS));
    }
    rocking.SetLoops(loopCount);
}

void WinPanel::AddCarCountCoin() {
    _coinAnimation->PlayIncrementsAnim(static_cast<int>(GameController::Current()->Data->Puzzle.Cars.size()));
}
