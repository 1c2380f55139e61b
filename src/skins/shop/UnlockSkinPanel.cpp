/*
 * Plays the celebration of a new skin as several tracks that start together in Init: the reveal of
 * the thumbnail, the falling flags, the reward sound and the bursts. They share no clock, so their
 * constants are tuned against each other by hand. OnCreate looks up the objects and hides the
 * continue button, and has to have run before Init. The button comes alive only at the end of
 * PlayBoomBurst, and its first tap is passed on through OnContinueClickEvent.
 */
#include "skins/shop/UnlockSkinPanel.h"

#include <array>
#include <utility>

#include "engine/animation/ObjectTweens.h"
#include "engine/core/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/audio/AudioManager.h"
#include "shell/player/UserDataManager.h"
#include "skins/catalogue/SkinInfo.h"

using namespace Engine;

namespace {

/// A flag falls past its place and springs back.
struct FlagDrop {
    float startSeconds;
    float lowestY;
    float restY;
};

// Matched by index to the children of Flags, which must number at least three. The middle flag
// leads: it starts at 0.15 s, is lowest at 0.45 s and rests at 0.6 s, while the outer two rest at
// 0.75 s.
constexpr std::array FLAG_DROPS{FlagDrop{0.3F, -130, -90}, FlagDrop{0.15F, -200, -160}, FlagDrop{0.3F, -270, -240}};
constexpr float FLAG_FALL_SECONDS = 0.3F;
// One time for each boom, by index, so there must be at least five booms under the Boom object.
constexpr std::array BURST_TIMES{0.3F, 0.4F, 0.6F, 0.7F, 0.8F};
constexpr float REWARD_SOUND_DELAY = 0.3F;
constexpr float CONTINUE_FADE_SECONDS = 0.2F;

// The beats of a reveal, in seconds.
constexpr float REVEAL_DELAY = 0.2F;
constexpr float LEAP = 0.24F;
constexpr float BEAT = 0.15F;
constexpr float SNAP = 0.09F;

/// A thumbnail leaps up as it appears, lands squashed, and comes to rest.
struct Bounce {
    float topY;
    float bottomY;
    float squashedScale;
    float restY;
    float restScale;
};

constexpr Bounce CAR_BOUNCE{.topY = 150, .bottomY = -150, .squashedScale = 0.6F, .restY = -100, .restScale = 0.8F};
constexpr Bounce THEME_BOUNCE{.topY = 130, .bottomY = -130, .squashedScale = 1.3F, .restY = 50, .restScale = 1.5F};

// Adds 0.54 s to the reveal: 0.24 s up, 0.15 s down and 0.15 s to settle. The joined fade and
// squash last 0.09 s each, so they end within the move that they accompany and do not lengthen it.
TweenSequence AppendBounce(const TweenSequence& reveal, Ref<Image> thumbnail, const Bounce& bounce) {
    SceneObject& object = thumbnail->Object();
    return reveal.Append(MoveLocalY(object, bounce.topY, LEAP))
        .Join(Fade(thumbnail, 1, SNAP))
        .Append(MoveLocalY(object, bounce.bottomY, BEAT))
        .Join(ScaleY(object, bounce.squashedScale, SNAP))
        .Append(ScaleY(object, bounce.restScale, BEAT))
        .Join(MoveLocalY(object, bounce.restY, BEAT));
}

// Alpha goes to zero at once, since the fade that shows the image starts only later in the reveal.
Ref<Image> HiddenImage(const SceneObject& group, std::string_view name) {
    const Ref<Image> image = group.Child<Image>(name);
    image->SetAlpha(0);
    return image;
}

// Finds the particle system now, while the reveal is being built, and returns a callback that
// plays it later.
auto PlayStars(const SceneObject& group) {
    return [stars = group.Child<ParticleSystem>("Stars")] { stars->Play(); };
}

}  // namespace

Ref<UnlockSkinPanel> UnlockSkinPanel::Show(Ref<SceneObject> canvas, SkinType skinType, const SkinInfo& info) {
    const auto panel = Utils::InstantiateFromCommonAb("UnlockSkinPanel", canvas)->Require<UnlockSkinPanel>();
    panel->Init(skinType, info);
    return panel;
}

void UnlockSkinPanel::OnCreate() {
    const Ref<SceneObject> bg = Child("SafeArea/Bg");
    _content = bg->Child<Text>("Content");
    _continue = bg->Child<Button>("ContinueBtn");
    _carSkin = bg->Child("Car");
    _exhaustSkin = bg->Child("Exhaust");
    _themeSkin = bg->Child("Theme");
    _booms = bg->Child("Boom")->GetAllInChildren<SkeletonGraphic>();

    _continue->GetOrAdd<CanvasGroup>()->SetAlpha(0);
    // Fading alone would leave the unseen button open to taps. PlayBoomBurst undoes both settings.
    _continue->SetInteractable(false);
    _continue->OnClick().Connect(this, &UnlockSkinPanel::OnContinueClick);

    _flags = Child("SafeArea/Flags")->Children();
    for (const Ref<SceneObject> flag : _flags) {
        // The drops are moves to local heights, so each flag has to start from zero to fall the
        // intended distance.
        flag->SetLocalPosition(Vec3{0});
    }
}

void UnlockSkinPanel::Init(SkinType skinType, const SkinInfo& info) {
    Managers::UserData()->SetIsShowSkinNotify(true);
    ShowKind(skinType, info);
    DropFlags();
    Run(PlayRewardSound(skinType));
    Run(PlayBoomBurst());
    Utils::PlayButtonLoopBreathAnim(*this, _continue->Child("Text"));
}

// Only cars and themes have an animated reveal; an exhaust just gets its picture. The group is
// made active before its reveal is built.
void UnlockSkinPanel::ShowKind(SkinType skinType, const SkinInfo& info) {
    _carSkin->SetActive(skinType == SkinType::Car);
    _exhaustSkin->SetActive(skinType == SkinType::Exhaust);
    _themeSkin->SetActive(skinType == SkinType::Theme);
    switch (skinType) {
    case SkinType::Car:
        _content->SetKey("Skin-UnlockCar");
        RevealCar(info);
        break;
    case SkinType::Exhaust:
        _content->SetKey("Skin-UnlockExhaust");
        _exhaustSkin->Child<Image>("Bg/Image")->SetSprite(info.LoadThumbnail());
        break;
    case SkinType::Theme:
        _content->SetKey("Skin-UnlockTheme");
        RevealTheme(info);
        break;
    default: break;
    }
}

// The car leaps from 0.35 s to 0.59 s and lands at 0.74 s. The stars play at its peak, and the
// stage sinks from 0.62 s to 0.77 s as if under its weight, then rises until 0.92 s. The inserted
// times count from the start of the sequence, so they need adjusting by hand when REVEAL_DELAY,
// LEAP or BEAT changes.
void UnlockSkinPanel::RevealCar(const SkinInfo& info) {
    constexpr float STARS_TIME = 0.6F;
    constexpr float STAGE_DIP_TIME = 0.62F;
    constexpr float STAGE_DIPPED_Y = -100;
    constexpr float STAGE_REST_Y = -50;

    const Ref<Image> stage = HiddenImage(*_carSkin, "StageImg");
    const Ref<Image> car = HiddenImage(*_carSkin, "CarImg");
    car->SetSprite(info.LoadThumbnail());
    AppendBounce(TweenSequence(this).AppendInterval(REVEAL_DELAY).Append(Fade(stage, 1, BEAT)), car, CAR_BOUNCE)
        .InsertCallback(STARS_TIME, PlayStars(*_carSkin))
        .Insert(STAGE_DIP_TIME, MoveLocalY(stage->Object(), STAGE_DIPPED_Y, BEAT))
        .Insert(STAGE_DIP_TIME + BEAT, MoveLocalY(stage->Object(), STAGE_REST_Y, BEAT));
}

void UnlockSkinPanel::RevealTheme(const SkinInfo& info) {
    constexpr float STARS_TIME = 0.45F;

    const Ref<Image> shadow = HiddenImage(*_themeSkin, "Shadow");
    const Ref<Image> theme = HiddenImage(*_themeSkin, "ThemeImg");
    theme->SetSprite(info.LoadThumbnail());
    AppendBounce(TweenSequence(this).AppendInterval(REVEAL_DELAY), theme, THEME_BOUNCE)
        .Join(Fade(shadow, 1, BEAT))
        .InsertCallback(STARS_TIME, PlayStars(*_themeSkin));
}

void UnlockSkinPanel::DropFlags() {
    const TweenSequence drops(this);
    for (size_t index = 0; index < FLAG_DROPS.size(); ++index) {
        const FlagDrop& drop = FLAG_DROPS[index];
        drops.Insert(drop.startSeconds, MoveLocalY(_flags.at(index), drop.lowestY, FLAG_FALL_SECONDS))
            .Insert(drop.startSeconds + FLAG_FALL_SECONDS, MoveLocalY(_flags.at(index), drop.restY, BEAT));
    }
}

// Themes share the exhaust's sound.
Sequence UnlockSkinPanel::PlayRewardSound(SkinType skinType) {
    co_await Seconds(REWARD_SOUND_DELAY);
    Managers::Audio()->PlayOneShot(skinType == SkinType::Car ? AudioEffects::CarGet : AudioEffects::TailGet);
}

Sequence UnlockSkinPanel::PlayBoomBurst() {
    Managers::Audio()->PlayOneShot(AudioEffects::Firework);
    // Timed from the start, so that the waits do not add up their rounding to whole frames.
    const double start = Clock::Time();
    for (size_t index = 0; index < BURST_TIMES.size(); ++index) {
        // If the second burst came at 0.41 s instead of 0.4 s, the wait for the third is 0.19 s,
        // which still aims at 0.6 s.
        co_await Seconds(start + BURST_TIMES[index] - Clock::Time());
        _booms.at(index)->SetFrozen(false);
    }
    Utils::InstantiateFromCommonAb("done_fireworks_loop", Object());
    // Reached about 0.8 s after the start, once the last boom has been set going.
    _continue->SetInteractable(true);
    Fade(_continue->Require<CanvasGroup>(), 1, CONTINUE_FADE_SECONDS);
}

void UnlockSkinPanel::OnContinueClick() {
    // The mark is set before the listeners run, so a tap that arrives meanwhile is not passed on.
    if (!std::exchange(_hasContinued, true)) OnContinueClickEvent.Emit();
}
