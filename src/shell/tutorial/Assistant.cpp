/*
 * Brings on the tutorial character in one of two layouts and moves its bubble. Enter activates the
 * chosen layout, pops the avatar and, after a delay, either widens a mask frame by frame or
 * unfolds the dialog with tweens. OnCreate first brings the mask, the scales and the text alphas
 * to zero, which is where these animations start. Orders to open and close the mask can overlap,
 * and share _maskOrder to settle which one moves it.
 */
#include "shell/tutorial/Assistant.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/extensions/UiExtensions.h"
#include "shell/locale/TextUtils.h"
#include "shell/ui/GeometryUtils.h"

using namespace Engine;
using RectTransformExtensions::SetWidth;

namespace {

constexpr float AVATAR_DELAY = 0.1F;
constexpr float AVATAR_OVERSHOOT = 1.2F;
constexpr float AVATAR_GROW_SECONDS = 0.2F;
constexpr float AVATAR_SETTLE_SECONDS = 0.1F;
// Equals the avatar's whole entry, 0.1 + 0.2 + 0.1 seconds, so the bubble opens just as the avatar
// settles. Change them together.
constexpr float DIALOG_DELAY = 0.4F;

constexpr float MASK_WIDTH = 620;
constexpr float MASK_FRAMES = 9;
constexpr float MASKED_TEXT_FADE_SECONDS = 0.1F;
constexpr float PAUSE_AFTER_CLOSING = 0.17F;

constexpr float UNFOLD_SECONDS = 0.15F;
constexpr float UNFOLDED_TEXT_FADE_SECONDS = 0.2F;
constexpr float FADE_OUT_SECONDS = 0.2F;

}  // namespace

void Assistant::OnCreate() {
    _canvasGroup = GetOrAdd<CanvasGroup>();
    _lrStructure = Child("LRStructure");
    _lrAvatar = _lrStructure->Child("Avatar");
    _lrMask = _lrStructure->Child<RectTransform>("Mask");
    _lrContent = _lrStructure->Child<Text>("Mask/Dialog/Content");
    _udStructure = Child("UDStructure");
    _udAvatar = _udStructure->Child("Avatar");
    _udDialog = _udStructure->Child("Dialog");
    _udContent = _udDialog->Child<Text>("Content");

    Utils::SetNotchPos(Object());
    SetWidth(*_lrMask, 0);
    // Flat in height alone, since UnfoldDialog animates just the y scale.
    _udDialog->SetLocalScale({1, 0, 1});
    _lrContent->SetAlpha(0);
    _udContent->SetAlpha(0);
    _lrAvatar->SetLocalScale(0);
    _udAvatar->SetLocalScale(0);
}

void Assistant::PlayInitAnimOnLrStructure(std::string_view key) {
    // The key is copied because Enter still needs it after its delay.
    Run(Enter(AssistantStructure::LeftAndRight, std::string(key)));
}

void Assistant::PlayInitAnimOnUdStructure(std::string_view key, std::optional<Vec3> pos) {
    if (pos) RectTransform::Of(Object()).SetAnchoredPosition(*pos);
    Run(Enter(AssistantStructure::UpAndDown, std::string(key)));
}

void Assistant::PlayPopInDialogAnim(std::string_view key) {
    _lrContent->SetText(TextUtils::GetLocalizedString(key));
    Run(OpenMask());
}

void Assistant::PlayPopOutDialogAnim(std::function<void()> callback) {
    Run(CloseMask(std::move(callback)));
}

void Assistant::Fadeout() {
    // Fades both layouts together, but leaves the objects in place.
    Fade(_canvasGroup, 0, FADE_OUT_SECONDS);
}

Sequence Assistant::Enter(AssistantStructure structure, std::string key) {
    const bool isSideBySide = structure == AssistantStructure::LeftAndRight;
    _structure = structure;
    _lrStructure->SetActive(isSideBySide);
    _udStructure->SetActive(!isSideBySide);
    PopAvatar();
    co_await Seconds(DIALOG_DELAY);
    if (isSideBySide) {
        PlayPopInDialogAnim(key);
    } else {
        UnfoldDialog(key);
    }
}

void Assistant::PopAvatar() {
    const Ref<SceneObject> avatar = _structure == AssistantStructure::LeftAndRight ? _lrAvatar : _udAvatar;
    if (!avatar) {
        Log::Error("Have no avatat!");
        return;
    }
    TweenSequence(avatar)
        .AppendInterval(AVATAR_DELAY)
        .Append(ScaleTo(avatar, AVATAR_OVERSHOOT, AVATAR_GROW_SECONDS))
        .Append(ScaleTo(avatar, 1, AVATAR_SETTLE_SECONDS));
}

Sequence Assistant::OpenMask() {
    const int order = ++_maskOrder;
    while (_lrMask->SizeDelta().x < MASK_WIDTH) {
        // Adds about 68.9 a frame, so a closed mask takes about nine frames to open, and longer at
        // a low frame rate. A mask caught half closed goes on from its present width.
        SetWidth(*_lrMask, _lrMask->SizeDelta().x + MASK_WIDTH / MASK_FRAMES);
        co_await NextFrame();
        // A newer order came during the wait. Leaving here also skips the text's fade in, which
        // would work against a closing bubble.
        if (order != _maskOrder) co_return;
    }
    Fade(_lrContent, 1, MASKED_TEXT_FADE_SECONDS);
}

Sequence Assistant::CloseMask(std::function<void()> callback) {
    const int order = ++_maskOrder;
    // Taken from the present width, so a half-open mask also closes in about nine frames: at 310
    // the step is about 34.4.
    const float step = _lrMask->SizeDelta().x / MASK_FRAMES;
    Fade(_lrContent, 0, MASKED_TEXT_FADE_SECONDS);
    while (order == _maskOrder && _lrMask->SizeDelta().x > 0) {
        SetWidth(*_lrMask, _lrMask->SizeDelta().x - step);
        co_await NextFrame();
    }
    // Reached even when a newer order has stopped the loop, so the callback still runs and a
    // caller waiting for it isn't left hanging.
    co_await Seconds(PAUSE_AFTER_CLOSING);
    if (callback) callback();
}

void Assistant::UnfoldDialog(std::string_view key) {
    _udContent->SetText(TextUtils::GetLocalizedString(key));
    TweenSequence(this)
        .Append(ScaleY(_udDialog, 1, UNFOLD_SECONDS))
        .Join(Fade(_udDialog->GetOrAdd<CanvasGroup>(), 1, UNFOLD_SECONDS))
        .Append(Fade(_udContent, 1, UNFOLDED_TEXT_FADE_SECONDS));
}
