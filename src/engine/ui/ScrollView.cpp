/*
 * Scrolls a content rectangle along one axis inside its parent, which serves as the window. The
 * offset is derived from the content's local position, so code that moves the content directly
 * stays in step. A drag sets the offset itself and tracks a velocity; once the finger is gone, the
 * late update carries on with that velocity, works off the distance left from the wheel and
 * springs back from beyond an end. The bar is adjusted last, from the resulting offset.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {

namespace {

// Rates are per second: what they act on falls to 1/e in 1/rate seconds.
constexpr float FRICTION_RATE = 2.5F;
constexpr float OVERSHOOT_FRICTION_RATE = 30;
constexpr float SPRING_RATE = 12;
constexpr float WHEEL_RATE = 18;
constexpr float VELOCITY_TRACKING_RATE = 25;

constexpr float WHEEL_STEP = 120;
constexpr float REST_SPEED = 10;
constexpr float REST_DISTANCE = 0.1F;
/// How much of a pull beyond an end is followed at first.
constexpr float RUBBER_GIVE = 0.5F;
constexpr float MIN_THUMB_SHARE = 0.1F;

// Steps multiply up exactly: two of 8 ms leave the same fraction as one of 16 ms, so the decay
// does not depend on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// Gives way less and less, and never by more than the window's length.
float Rubber(float pull, float windowLength) {
    // A pull of 200 in a window of 400 gives 100 / (1 + 100 / 400) = 80. The lower bound of 1
    // avoids a division by zero for an empty window.
    return pull * RUBBER_GIVE / (1 + std::abs(pull) * RUBBER_GIVE / std::max(windowLength, 1.0F));
}

}  // namespace

void ScrollView::Configure(const Properties& settings) {
    settings.Read("content", _content);
    settings.ReadEnum("direction", _direction, {"vertical", "horizontal"});
    settings.Read("bar", _bar);
}

void ScrollView::OnCreate() {
    SetContent(Content());
}

void ScrollView::OnDisable() {
    // OnDrag ignores a finger that is still down after this, until a new drag begins.
    _isDragged = false;
    StopMovement();
}

Ref<RectTransform> ScrollView::Content() const {
    if (_content == nullptr) {
        const Ref<SceneObject> inViewport = Object().Find("Viewport/Content");
        _content = RectTransform::Of(inViewport ? *inViewport : *Child("Content"));
    }
    return _content;
}

void ScrollView::SetContent(Ref<RectTransform> content) {
    _content = content;
    const Ref<SceneObject> window = content->Object().Parent();
    window->GetOrAdd<RectMask>();
    // Touches go to graphics and climb from there, so the window needs one for a press between the
    // items to reach this view.
    window->GetOrAdd<Graphic>();
    ScrollToTop();
}

Rect ScrollView::Window() const {
    return RectTransform::Of(*Content()->Object().Parent()).GetRect();
}

float ScrollView::Offset() const {
    const Vec3 position = Content()->Object().LocalPosition();
    const Rect rect = Content()->GetRect();
    // Vertically this is how far the content's top stands above the window's top, horizontally how
    // far its left edge lies left of the window's. Both are 0 at the start and grow while
    // scrolling on.
    return _direction == Direction::Vertical ? position.y + rect.YMax() - Window().YMax()
                                             : Window().XMin() - position.x - rect.XMin();
}

float ScrollView::MaxOffset() const {
    return std::max(0.0F, Content()->Size()[Axis()] - Window().Size()[Axis()]);
}

void ScrollView::SetOffset(float offset) {
    Vec3 position = Content()->Object().LocalPosition();
    // Only the difference is applied, so the other axis and z keep their values.
    position[Axis()] += (offset - Offset()) * Sign();
    Content()->Object().SetLocalPosition(position);
}

void ScrollView::ScrollTo(float offset) {
    StopMovement();
    SetOffset(std::clamp(offset, 0.0F, MaxOffset()));
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _wheelDistance = 0;
}

float ScrollView::FingerOffset(Vec2 screenPoint) const {
    // Measured in the window's space, because the content's own space moves along with the drag.
    return ScreenToLocalPoint(*Content()->Object().Parent(), screenPoint)[Axis()] * Sign();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragged = true;
    // Taken from where the press began, so the way to the drag threshold is made up for and the
    // content stays under the finger.
    _grabOffset = Offset() - FingerOffset(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragged || MaxOffset() <= 0) return;
    const float pulled = _grabOffset + FingerOffset(event.position);
    const float inside = std::clamp(pulled, 0.0F, MaxOffset());
    // Within the range the content follows exactly, and only the excess is damped. With a maximum
    // of 500 and a window of 400, a pull to 700 shows 500 + 80 = 580.
    const float offset = inside + Rubber(pulled - inside, Window().Size()[Axis()]);
    if (const float seconds = Clock::DeltaTime(); seconds > 0) {
        // Blends the speed of this frame into the old one, weighting it more the longer the frame
        // was. Drags are reported while the finger rests too, so holding still before letting go
        // lets the velocity fade.
        _velocity = glm::mix((offset - Offset()) / seconds, _velocity, Decay(VELOCITY_TRACKING_RATE, seconds));
    }
    SetOffset(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _isDragged = false;
}

void ScrollView::OnWheel(float notches) {
    const float offset = Offset();
    _velocity = 0;
    // Notches add to the distance still to go, and the target is kept in range. At offset 100, one
    // notch towards the player leaves 120 to go if there is room; one away from the player leaves
    // only -100.
    _wheelDistance = std::clamp(offset + _wheelDistance - notches * WHEEL_STEP, 0.0F, MaxOffset()) - offset;
}

void ScrollView::OnLateUpdate() {
    if (!_content) return;
    if (!_isDragged) Glide(Clock::DeltaTime());
    if (_bar) ShowBar();
}

void ScrollView::Glide(float seconds) {
    // The last bit is taken whole, since a pure decay would never arrive.
    const float wheelStep =
        std::abs(_wheelDistance) < REST_DISTANCE ? _wheelDistance : _wheelDistance * (1 - Decay(WHEEL_RATE, seconds));
    _wheelDistance -= wheelStep;
    if (std::abs(_velocity) < REST_SPEED) _velocity = 0;

    const float moved = Offset() + wheelStep + _velocity * seconds;
    const float inside = std::clamp(moved, 0.0F, MaxOffset());
    const float beyond = moved - inside;
    _velocity *= Decay(beyond == 0 ? FRICTION_RATE : OVERSHOOT_FRICTION_RATE, seconds);
    // Content that fits its window has nowhere to scroll and returns at once instead of springing.
    const bool snaps = std::abs(beyond) < REST_DISTANCE || MaxOffset() <= 0;
    const float offset = inside + (snaps ? 0 : beyond * Decay(SPRING_RATE, seconds));
    // Resting content is not written to.
    if (offset != Offset()) SetOffset(offset);
}

void ScrollView::ShowBar() const {
    // Returning below one unit of overflow also keeps the division by MaxOffset() away from zero.
    const bool scrolls = MaxOffset() >= 1;
    const Ref<SceneObject> track = _bar->Parent();
    // A bar directly in this object is hidden alone; otherwise its track is hidden with it.
    const Ref<SceneObject> hidden = track == Ref(Object()) ? _bar : track;
    if (hidden->IsActiveSelf() != scrolls) hidden->SetActive(scrolls);
    if (!scrolls) return;

    const int axis = Axis();
    const float share = std::max(MIN_THUMB_SHARE, Window().Size()[axis] / Content()->Size()[axis]);
    const float progress = std::clamp(Offset() / MaxOffset(), 0.0F, 1.0F);
    RectTransform& thumb = RectTransform::Of(*_bar);
    Vec2 min = thumb.AnchorMin();
    Vec2 max = thumb.AnchorMax();
    // y is up, so a vertical thumb starts at the top: a window of 400 on content of 1600 has a
    // share of 0.25, which places the minimum at 0.75 at the start and 0 at the end.
    min[axis] = (1 - share) * (_direction == Direction::Vertical ? 1 - progress : progress);
    max[axis] = min[axis] + share;
    if (min == thumb.AnchorMin() && max == thumb.AnchorMax()) return;
    thumb.SetAnchors(min, max);

    // Offsets along the scrolling axis are cleared so that the anchors alone set the thumb's
    // length, while those across it are kept.
    Vec2 keptAxes{1};
    keptAxes[axis] = 0;
    thumb.SetOffsets(thumb.OffsetMin() * keptAxes, thumb.OffsetMax() * keptAxes);
}

}  // namespace Engine
