#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Slides its content under a finger or the wheel, with inertia and elastic ends. The content's parent is the window:
/// it is given a RectMask and takes touches. Content that fits stays put at the top or the left. Content that grows
/// should hang from the top: `anchor: stretch-top, pivot: top`.
///
/// Settings: `content` (a path; "Viewport/Content", else "Content"), `direction` (vertical, horizontal), `bar` (the
/// path of a thumb, which is stretched over its share of its parent, the track; the track hides when all fits).
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class Direction { Vertical, Horizontal };

    Ref<RectTransform> Content() const;
    void SetContent(Ref<RectTransform> content);

    /// How far it has been scrolled from the start, in layout units, up to MaxOffset.
    float Offset() const;
    float MaxOffset() const;
    void ScrollTo(float offset);
    void ScrollToTop() { ScrollTo(0); }
    void StopMovement();

    void OnTouched() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void Configure(const Properties& settings) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// The rectangle of the content's parent.
    Rect Window() const;

private:
    int Axis() const { return _direction == Direction::Vertical ? 1 : 0; }
    /// Which way along the axis the content moves as the offset grows.
    float Sign() const { return _direction == Direction::Vertical ? 1 : -1; }
    float FingerOffset(Vec2 screenPoint) const;
    void SetOffset(float offset);
    void Glide(float seconds);
    void ShowBar() const;

    mutable Ref<RectTransform> _content;
    Ref<SceneObject> _bar;
    Direction _direction = Direction::Vertical;
    bool _isDragged = false;
    float _grabOffset = 0;  ///< The offset less the finger's, when the drag began.
    float _velocity = 0;
    float _wheelDistance = 0;  ///< What is still to be scrolled.
};

}  // namespace Engine
