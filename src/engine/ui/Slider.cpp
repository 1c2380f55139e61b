/*
 * Turns a point along the track into a number within a range, and shows it with a fill and a
 * handle. Touches and drags take one path: the point becomes a share of the width, then a value
 * that is clamped, stored and shown. Listeners hear of it only if it differs from the one before.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/assets/Properties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {

void Slider::Configure(const Properties& settings) {
    Control::Configure(settings);
    settings.Read("min", _min);
    settings.Read("max", _max);
    settings.Read("value", _value);
    settings.Read("wholeNumbers", _isWhole);
    settings.Read("fill", _fill);
    settings.Read("handle", _handle);
    settings.Bind("onValueChanged", _onValueChanged);
}

void Slider::OnCreate() {
    Control::OnCreate();
    SetValueWithoutNotify(_value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) _onValueChanged.Emit(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    if (std::isnan(value)) return;
    _value = glm::clamp(_isWhole ? std::round(value) : value, _min, _max);
    // In a range of 10 to 20, a value of 15 gives 0.5. An empty range gives 0 instead of dividing
    // by zero.
    const float fraction = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (_fill) _fill->SetFillAmount(fraction);
    if (_handle) _handle->SetAnchors({fraction, _handle->AnchorMin().y}, {fraction, _handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = RectTransform::Of(Object()).GetRect();
    if (!AcceptsInput() || track.width <= 0) return;
    // A finger beyond the track gives a value outside the range, which the clamp brings back.
    SetValue(glm::mix(_min, _max, (ScreenToLocalPoint(Object(), event.position).x - track.x) / track.width));
}

}  // namespace Engine
