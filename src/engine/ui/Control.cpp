/*
 * Tracks a press and works out from it how a control is drawn. Pointer events set only the pressed
 * flag and the release time; the look is computed from these and the clock at each call, so no
 * update step is needed.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

constexpr double RELEASE_SECONDS = 0.1;

}  // namespace

void Control::Configure(const Properties& settings) {
    settings.Read("interactable", _isInteractable);
    settings.Read("pressedScale", _pressedScale);
    settings.Read("pressedSink", _pressedSink);
    settings.Read("pressedTint", _pressedTint);
    settings.Read("disabledTint", _disabledTint);
}

void Control::OnCreate() {
    GetOrAdd<Graphic>();
}

void Control::OnDisable() {
    _isPressed = false;
}

bool Control::AcceptsInput() const {
    // Starts at the control's own object, so a group beside it counts too.
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const auto* group = object->As<CanvasGroup>();
        if (group != nullptr && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _isInteractable && IsRunning();
}

Control::Look Control::CurrentLook() const {
    // Full depth while pressed, then down to 0 over the release time: 0.05 seconds after release
    // it is 0.5, and a pressed scale of 0.95 shows as 0.975.
    const auto depth =
        static_cast<float>(_isPressed ? 1 : std::max(0.0, 1 - (Clock::Time() - _releaseTime) / RELEASE_SECONDS));
    const Color pressed = Color::FromVec4(glm::mix(Vec4{1}, _pressedTint.ToVec4(), depth));
    return {_isInteractable ? pressed : _disabledTint, glm::mix(1.0F, _pressedScale, depth), _pressedSink * depth};
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    _isPressed = AcceptsInput();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    // Only a press that was accepted starts the fade.
    if (std::exchange(_isPressed, false)) _releaseTime = Clock::Time();
}

}  // namespace Engine
