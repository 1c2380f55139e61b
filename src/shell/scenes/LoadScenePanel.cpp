/*
 * Plays the curtain of a scene change with a hole in a mask. Closing shrinks the hole and then
 * shows the logo, while opening widens the hole and then destroys the object.
 */
#include "shell/scenes/LoadScenePanel.h"

#include "engine/animation/ObjectTweens.h"
#include "engine/device/Screen.h"
#include "shell/Managers.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/Panel.h"

using namespace Engine;

namespace {

constexpr float TRANSITION_DURATION = 0.5F;
constexpr float LOGO_TRANSITION_DURATION = 0.4F;
/// In screen pixels, at scale 1.
constexpr float HOLE_RADIUS = 51;
constexpr int ORDER_ABOVE_POPUPS = 5;

constexpr std::string_view HOLE = "Unmask";
constexpr std::string_view LOGO = "LoadCarAnim/SafeArea/Bg";

}  // namespace

float LoadScenePanel::FullOpenScale() {
    const int halfWidth = Screen::Width() / 2;
    const int halfHeight = Screen::Height() / 2;
    // The corners are farthest from the centre, so half the diagonal decides. At 1080 by 1920 that
    // is about 1101 pixels, and 1101 / 51 gives a scale of about 21.6.
    return glm::length(Vec2(halfWidth, halfHeight)) / HOLE_RADIUS;
}

void LoadScenePanel::OnCreate() {
    _panel = Get<Panel>();
}

void LoadScenePanel::OnStart() {
    if (_panel) _panel->SetOrder(ORDER_ABOVE_POPUPS);
}

void LoadScenePanel::PlayShrinkMaskAnim() {
    const Ref<SceneObject> hole = Child(HOLE);
    const Ref<SceneObject> logo = Child(LOGO);
    logo->SetLocalScale(0);
    // The start scales are set outright, because the tweens below name only their targets.
    hole->SetLocalScale({FullOpenScale(), FullOpenScale(), 0});
    Managers::Audio()->PlayOneShot(AudioEffects::BoardClose);
    TweenSequence(this)
        .Append(ScaleTo(hole, 0, TRANSITION_DURATION).SetEase(Ease::InCubic))
        .Append(ScaleTo(logo, 1, LOGO_TRANSITION_DURATION));
}

void LoadScenePanel::PlayEnlargeMaskAnim() {
    const Ref<SceneObject> hole = Child(HOLE);
    hole->SetLocalScale(0);
    Managers::Audio()->PlayOneShot(AudioEffects::BoardOpen);
    // The object is destroyed only when the hole is fully open. The callback captures the object
    // rather than this component.
    ScaleTo(hole, FullOpenScale(), TRANSITION_DURATION).SetEase(Ease::InCubic).OnComplete([curtain = Ref(Object())] {
        curtain->Destroy();
    });
}
