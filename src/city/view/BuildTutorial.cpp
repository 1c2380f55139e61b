/*
 * Leads the player with a hand and the assistant's speech: first at the place set by Init, then at
 * the upgrade card, then at the exit button. The last two steps are timed sequences that share the
 * hand, so starting one stops whichever is still running. OnCreate must have made the hand and the
 * assistant before any step.
 */
#include "city/view/BuildTutorial.h"

#include "city/BuildController.h"
#include "city/view/BuildCard.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "shell/Utils.h"
#include "shell/tutorial/Assistant.h"
#include "shell/tutorial/HandFrames.h"
#include "shell/ui/UISpriteAnim.h"

using namespace Engine;

namespace {

// The hand is placed by its middle, below and to the right of its fingertip.
constexpr Vec2 HAND_PIVOT{0.5F};
constexpr Vec3 INIT_POS{80, -35, 0};
constexpr Vec3 EXIT_OFFSET{165, -53, 0};

constexpr float HAND_FRAME_SECONDS = 0.1F;
constexpr float HAND_LOOP_PAUSE = 0.5F;
constexpr float FADE_SECONDS = 0.1F;
constexpr float BEFORE_CARD_PAUSE = 0.2F;
constexpr float AT_CARD_PAUSE = 0.15F;
constexpr float BEFORE_EXIT_PAUSE = 0.6F;

}  // namespace

void BuildTutorial::OnCreate() {
    _buildController = BuildController::Current();
    _canvas = _buildController->ScreenCanvas();
    _assistant = Utils::InstantiateFromCommonAb("Assistant", _canvas)->Require<Assistant>();
    _goOutBtn = _canvas->Child("GoOutBtn");
    _goOutBtn->Require<Button>()->OnClick().Connect(_buildController.Get(), &BuildController::OnExitClicked);

    _hand = Utils::InstantiateFromCommonAb("DoneHand", _canvas)->Require<UISpriteAnim>();
    _hand->Require<RectTransform>()->SetPivot(HAND_PIVOT);
    // The hand stays still until Init has placed it.
    _hand->InitSprites(LoadHandFrames(), /*isPlay=*/false,
                       /*isLoop=*/true, HAND_FRAME_SECONDS, HAND_LOOP_PAUSE);
}

void BuildTutorial::Init() {
    _hand->Object().SetLocalPosition(INIT_POS);
    _hand->Play();
}

void BuildTutorial::OnStart() {
    _assistant->PlayInitAnimOnLrStructure("Build-Tutorial1");
}

void BuildTutorial::PlayClickBuildAnim() {
    _sequence.Stop();
    _sequence = Run(PointAtCard());
}

void BuildTutorial::PlayClickUpgradeAnim() {
    _sequence.Stop();
    _sequence = Run(PointAtExit());
}

Sequence BuildTutorial::PointAtCard() {
    // The fade is not awaited; the wait of 0.3 seconds covers its 0.1 and a pause, so the hand is
    // moved while invisible.
    Fade(_hand->Image(), 0, FADE_SECONDS);
    co_await Seconds(FADE_SECONDS + BEFORE_CARD_PAUSE);

    const Ref<BuildCard> card = _buildController->CurrentBuildCard();
    _hand->ResetAnim();
    // The marker belongs to the card and the hand to the canvas, so the position is converted
    // between their spaces.
    _hand->Object().SetLocalPosition(Utils::ConvertLocPosToLocPos(*card->GetTutorialHandTf(), *_canvas));
    // Later siblings are drawn on top, so the hand has to follow the card.
    _hand->Object().SetSiblingIndex(card->Object().SiblingIndex() + 1);
    Say("Build-Tutorial2");

    co_await Seconds(AT_CARD_PAUSE);
    co_await Fade(_hand->Image(), 1, FADE_SECONDS);
    _hand->Play();
}

Sequence BuildTutorial::PointAtExit() {
    Fade(_hand->Image(), 0, FADE_SECONDS);
    co_await Seconds(FADE_SECONDS);

    const Ref<CanvasGroup> exit = _goOutBtn->GetOrAdd<CanvasGroup>();
    _hand->ResetAnim();
    // The button and the hand both sit on the canvas, so the offset can be added without
    // conversion.
    _hand->Object().SetLocalPosition(_goOutBtn->LocalPosition() + EXIT_OFFSET);
    Say("Build-Tutorial3");
    // Made transparent before it is activated below, so that it fades in instead of popping up.
    exit->SetAlpha(0);

    co_await Seconds(BEFORE_EXIT_PAUSE);
    _goOutBtn->SetActive(true);
    Fade(exit, 1, FADE_SECONDS);
    co_await Fade(_hand->Image(), 1, FADE_SECONDS);
    Utils::PlayButtonLoopBreathAnim(*this, _goOutBtn);
    _hand->Play();
}

void BuildTutorial::Say(std::string key) {
    // The new line is passed as a callback, to follow the old one's exit. It captures its own
    // copies, not the tutorial.
    _assistant->PlayPopOutDialogAnim(
        [assistant = _assistant, key = std::move(key)] { assistant->PlayPopInDialogAnim(key); });
}
