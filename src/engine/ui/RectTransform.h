#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The rectangle of an interface object, hung from anchors in its parent's rectangle. y is up.
///
/// The object's local position is where the pivot stands. The anchored position is derived from it, so either may be
/// set or tweened. When the parent's rectangle changes, this one follows at once. A parent without a RectTransform
/// counts as a point.
///
/// Settings:
/// - `anchor`: center (the default), left, right, top, bottom, top-left, top-right, bottom-left, bottom-right;
///   stretch; stretch-top, stretch-middle, stretch-bottom (the full width); stretch-left, stretch-center,
///   stretch-right (the full height); or fractions of the parent, [x, y] or [minX, minY, maxX, maxY].
/// - `pivot`: one of the nine names of points, or [x, y]. The centre by default, whatever the anchor.
/// - `at`: from the anchor to the pivot.
/// - `size`: 100 by default. It is ignored along a stretched axis.
/// - `inset`: [left, top, right, bottom] or one number, along the stretched axes. Without `anchor` it stretches both.
class RectTransform final : public Component {
public:
    /// The object's own, which is added when missing.
    static RectTransform& Of(SceneObject& object);

    /// In the object's own space, whose origin is the pivot.
    Rect GetRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// The size less the distance between the anchors: the size itself unless it is stretched.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 AnchoredPosition() const { return Vec2{Object().LocalPosition()} - AnchorPoint(); }
    void SetAnchoredPosition(Vec2 position);

    /// From the lower-left anchor to the lower-left corner. Setting it leaves the opposite corner where it is.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    /// From the upper-right anchor to the upper-right corner: negative inside.
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// These two keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    /// Makes it cover its parent.
    void Stretch();

    /// Whether neither a template nor code has given it a size or stretched it.
    bool HasDefaultSize() const { return _hasDefaultSize; }
    /// The upright box around it on the screen, in pixels from the bottom left. Empty outside a canvas.
    Rect ScreenRect() const;

    /// Reads a point of a rectangle, by name or as fractions.
    static Vec2 ReadPoint(const Properties& value);

private:
    static constexpr float DEFAULT_SIZE = 100;

    void Configure(const Properties& settings) override;
    void OnCreate() override { AttachToParent(); }
    void OnParentChanged() override { AttachToParent(); }

    void ReadAnchor(const Properties& value);
    void AttachToParent();
    void Follow(const Rect& parentRect);
    void Resize();
    void MoveChildren() const;
    Vec2 AnchorSpan() const { return (_anchorMax - _anchorMin) * _parentRect.Size(); }
    Vec2 AnchorPoint() const { return _parentRect.Min() + _anchorMin * _parentRect.Size() + AnchorSpan() * _pivot; }

    Vec2 _anchorMin{0.5F};
    Vec2 _anchorMax{0.5F};
    Vec2 _pivot{0.5F};
    Vec2 _sizeDelta{DEFAULT_SIZE};
    Vec2 _size{DEFAULT_SIZE};
    Rect _parentRect;
    bool _hasDefaultSize = true;
};

}  // namespace Engine
