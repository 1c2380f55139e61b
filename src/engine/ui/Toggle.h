#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace Engine {

/// A switch that a tap turns over.
///
/// Settings, beside those of Control: `isOn` (false), `onMark` and `offMark` (paths of objects that are active only in
/// that state), `onValueChanged` (bindings).
class Toggle final : public Control, public PointerClickHandler {
public:
    Toggle() : Control(BUTTON_PRESSED_SCALE) {}

    bool IsOn() const { return _isOn; }
    /// Raises OnValueChanged if the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    Signal<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Configure(const Properties& settings) override;
    void OnCreate() override;

    bool _isOn = false;
    Ref<SceneObject> _onMark;
    Ref<SceneObject> _offMark;
    Signal<bool> _onValueChanged;
};

}  // namespace Engine
