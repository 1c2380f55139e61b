/*
 * Animates popups in and out and destroys them at the end of the way out. Configure fills the
 * lists of animations, OnStart fits the safe area and plays the way in, and DestroyPanel starts
 * the way out. Both exit animations end in DestroyAfter, which blocks input once and ties the
 * popup's destruction to the tween.
 */
#include "shell/ui/Panel.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/assets/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/extensions/UiUtils.h"

using namespace Engine;

namespace {

/// Keeps fingers off the controls of a popup that is closing, without dimming them. What one of them started, such as a
/// video, would outlast the popup.
void Cover(SceneObject& popup) {
    const Ref<SceneObject> cover = SceneObject::Create("Cover", popup);
    RectTransform::Of(*cover).Stretch();
    cover->Add<Graphic>();
}

}  // namespace

void Panel::DestroyPanel(Ref<SceneObject> popUps) {
    if (!popUps) return;
    // An object without a Panel is left alone.
    if (const Ref<Panel> panel = popUps->Get<Panel>()) panel->PlayExitAnim();
}

void Panel::CloseOnClick(SceneObject& popup, std::string_view buttonPath) {
    popup.Child<Button>(buttonPath)->OnClick().Connect(popup, [closed = Ref(popup)] { DestroyPanel(closed); });
}

Sequence Panel::ScheduleTask(float delay, std::function<void()> task) {
    co_await Seconds(delay);
    if (task) task();
}

void Panel::Configure(const Properties& settings) {
    for (const Properties& name : settings["enter"].Items()) {
        // The names stand in the order of the enum's values, so a change to one needs the same
        // change to the other.
        DefaultEnterAnimTypes.push_back(name.AsEnum<EnterAnimType>({"None", "FadeIn", "ZoomIn"}));
    }
    for (const Properties& name : settings["exit"].Items()) {
        DefaultExitAnimTypes.push_back(name.AsEnum<ExitAnimType>({"None", "FadeOut", "ShrinkOut"}));
    }
}

void Panel::OnStart() {
    SetNotchPos();
    PlayEnterPanelAnim();
}

void Panel::OnDestroy() {
    // With FadeOut and ShrinkOut together, the first to finish destroys the popup; the other is
    // stopped here before it can act on what is gone.
    for (const Tween& tween : _tweeners) {
        tween.Kill();
    }
}

void Panel::SetNotchPos() {
    if (const Ref<SceneObject> safeArea = Object().Find("SafeArea")) {
        // Sets the offsets outright, so it can be called again when the bands change. A bottom of
        // 30 and a notch of 80 give (0, 30) and (0, -80).
        RectTransform::Of(*safeArea).SetOffsets({0, UiUtils::GetSafeBottom()}, {0, -UiUtils::GetNotchHeight()});
    }
}

void Panel::SetOrder(int order) {
    const Ref<Canvas> canvas = GetOrAdd<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    // A canvas of its own needs its own raycaster, or the popup's buttons would get no taps.
    GetOrAdd<GraphicRaycaster>();
}

void Panel::PlayMixEnterAnim(const std::vector<EnterAnimType>& types) {
    for (const EnterAnimType type : types) {
        if (type == EnterAnimType::FadeIn) PlayFadeInAnim();
        if (type == EnterAnimType::ZoomIn) PlayZoomInAnim();
    }
}

void Panel::PlayFadeInAnim() {
    Fade(GetOrAdd<CanvasGroup>(), 1, PANEL_LOAD_DURATION).From(0);
}

void Panel::PlayZoomInAnim() {
    ScaleTo(Child("SafeArea/Bg"), 1, PANEL_LOAD_DURATION).From(0);
}

void Panel::PlayMixExitAnim(const std::vector<ExitAnimType>& types) {
    for (const ExitAnimType type : types) {
        PlayExitAnimOf(type);
    }
}

void Panel::PlayExitAnimOf(ExitAnimType type) {
    if (type == ExitAnimType::FadeOut) PlayFadeOutAnim();
    if (type == ExitAnimType::ShrinkOut) PlayShrinkOutAnim();
}

void Panel::PlayFadeOutAnim() {
    DestroyAfter(Fade(GetOrAdd<CanvasGroup>(), 0, PANEL_LOAD_DURATION));
}

void Panel::PlayShrinkOutAnim() {
    // Shrinks the first child, not the root, so a popup with this exit must have its content
    // there.
    DestroyAfter(ScaleTo(Object().ChildAt(0), 0, PANEL_LOAD_DURATION));
}

void Panel::DestroyAfter(const Tween& exit) {
    // The list holds just exit tweens, so it is empty until the first one starts. A second
    // animation or a repeated close adds no further cover.
    if (_tweeners.empty()) Cover(Object());
    _tweeners.push_back(exit.OnComplete([popup = Ref(Object())] { popup->Destroy(); }));
}
