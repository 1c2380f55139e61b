#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace Engine {

class Image;
class RectTransform;

/// A number that is set by touching or dragging along the width of its rectangle.
///
/// Settings, beside those of Control: `min` (0), `max` (1), `value`, `wholeNumbers`, `fill` (the path of a filled
/// Image), `handle` (the path of a child that marks the value), `onValueChanged` (bindings).
class Slider final : public Control, public DragHandler {
public:
    float Value() const { return _value; }
    /// Keeps it within the range, and raises OnValueChanged if it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    Signal<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Configure(const Properties& settings) override;
    void OnCreate() override;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _isWhole = false;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;
    Signal<float> _onValueChanged;
};

}  // namespace Engine
