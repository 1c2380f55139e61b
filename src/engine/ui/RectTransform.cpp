/*
 * Resolves anchors, pivot and size delta against a cached copy of the parent's rectangle, and
 * passes changes down the tree. The position is not stored here but derived from the object's
 * local position, so a change of anchors, pivot or parent rectangle must read the anchored
 * position first and write it back afterwards. Resize refreshes the cached size, and MoveChildren
 * has each child Follow, which goes deeper only where a size really changes.
 */
#include "engine/ui/RectTransform.h"

#include <array>

#include "engine/assets/Properties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMath.h"

namespace Engine {
namespace {

Vec4 ReadStretch(const Properties& name) {
    // Each entry is min x, min y, max x, max y, and the entries stand in the same order as the
    // names below, whose index selects them.
    static constexpr std::array ANCHORS{Vec4{0, 0, 1, 1}, Vec4{0, 1, 1, 1}, Vec4{0, 0.5F, 1, 0.5F},
                                        Vec4{0, 0, 1, 0}, Vec4{0, 0, 0, 1}, Vec4{0.5F, 0, 0.5F, 1},
                                        Vec4{1, 0, 1, 1}};
    return ANCHORS.at(name.AsEnum<size_t>({"stretch", "stretch-top", "stretch-middle", "stretch-bottom", "stretch-left",
                                           "stretch-center", "stretch-right"}));
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* found = object.As<RectTransform>()) return *found;
    RectTransform& added = *object.Add<RectTransform>();
    // Brings the cached parent rectangle and the size up to date before the caller reads them.
    added.AttachToParent();
    return added;
}

Vec2 RectTransform::ReadPoint(const Properties& value) {
    if (!value.IsText()) return value.As<Vec2>();
    const int index = value.AsEnum<int>(
        {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    // The names run in rows of three from the bottom. "right" has index 5, so 5 % 3 = 2 and 5 / 3
    // = 1, halved to (1, 0.5).
    return Vec2{index % 3, index / 3} / 2.0F;
}

void RectTransform::Configure(const Properties& settings) {
    // Not the local position: a parent with an off-centre pivot has already moved that.
    Vec2 position = settings.Get("at", AnchoredPosition());
    const Properties inset = settings["inset"];
    if (const Properties anchor = settings["anchor"]) {
        ReadAnchor(anchor);
    } else if (inset) {
        _anchorMin = Vec2{0};
        _anchorMax = Vec2{1};
    }
    if (const Properties pivot = settings["pivot"]) _pivot = ReadPoint(pivot);
    settings.Read("size", _sizeDelta);
    _hasDefaultSize = !settings["size"] && _anchorMin == _anchorMax;

    // Insetting an empty rectangle gives the offsets from the anchors directly: [10, 20, 30, 40]
    // yields a minimum of (10, 40) and a size of (-40, -60), so a fully stretched rectangle is 40
    // narrower and 60 lower than its parent.
    const Rect insets = RectMath::Inset({}, inset ? inset.As<Vec4>() : Vec4{0});
    for (const int axis : {0, 1}) {
        if (_anchorMin[axis] == _anchorMax[axis]) continue;
        _sizeDelta[axis] = insets.Size()[axis];
        // Converts the inset edge into the pivot's place: with a minimum of 10, a size delta of
        // -40 and a centred pivot, the position shifts by 10 - 20 = -10.
        position[axis] += insets.Min()[axis] + _sizeDelta[axis] * _pivot[axis];
    }
    // Must precede the position, which is resolved through the parent's rectangle that is fetched
    // here.
    AttachToParent();
    SetAnchoredPosition(position);
}

void RectTransform::ReadAnchor(const Properties& value) {
    Vec4 anchors;
    if (value.IsText() && value.ToText().starts_with("stretch")) {
        anchors = ReadStretch(value);
    } else if (value.Items().size() == 4) {
        anchors = value.As<Vec4>();
    } else {
        const Vec2 point = ReadPoint(value);
        anchors = {point, point};
    }
    _anchorMin = {anchors.x, anchors.y};
    _anchorMax = {anchors.z, anchors.w};
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _hasDefaultSize = false;
    _sizeDelta = sizeDelta;
    Resize();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({AnchorPoint() + position, Object().LocalPosition().z});
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, because the next line works the pivot's place out from the new size
    // delta. From (0, 0) to (100, 50) with a centred pivot, that is (50, 25).
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change: it is derived from them, and would come out different
    // afterwards.
    const Vec2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    SetAnchoredPosition(position);
    Resize();
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    _pivot = pivot;
    SetAnchoredPosition(position);
    // The size is the same but the rectangle has shifted against its origin. Resize would see no
    // change, so the children are told directly.
    MoveChildren();
}

void RectTransform::Stretch() {
    SetAnchors(Vec2{0}, Vec2{1});
    SetOffsets(Vec2{0}, Vec2{0});
}

Rect RectTransform::ScreenRect() const {
    const Ref<Canvas> canvas = Object().GetInParent<Canvas>();
    return canvas ? RectMath::ProjectedBounds(canvas->WorldToScreen() * Object().WorldMatrix(), GetRect()) : Rect{};
}

// Unlike Follow, this leaves the local position alone, so the anchored position comes out anew
// against the current parent.
void RectTransform::AttachToParent() {
    const Ref<SceneObject> parent = Object().Parent();
    const RectTransform* parentRect = parent ? parent->As<RectTransform>() : nullptr;
    _parentRect = parentRect != nullptr ? parentRect->GetRect() : Rect{};
    _size = AnchorSpan() + _sizeDelta;
    MoveChildren();
}

void RectTransform::Follow(const Rect& parentRect) {
    if (parentRect == _parentRect) return;
    const Vec2 position = AnchoredPosition();
    _parentRect = parentRect;
    SetAnchoredPosition(position);
    Resize();
}

void RectTransform::Resize() {
    const Vec2 size = AnchorSpan() + _sizeDelta;
    // The new size is stored before the children are visited, because they are handed GetRect(),
    // which reads it.
    if (std::exchange(_size, size) != size) MoveChildren();
}

void RectTransform::MoveChildren() const {
    for (int index = 0; index < Object().ChildCount(); ++index) {
        if (auto* child = Object().ChildAt(index).As<RectTransform>()) child->Follow(GetRect());
    }
}

}  // namespace Engine
