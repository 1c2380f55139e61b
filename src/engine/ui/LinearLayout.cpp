/*
 * Measures the line that the children form and places them along it. Measure settles each child
 * before reading its size and refills the working list, and Arrange compares that list and the
 * inner rectangle with those of the last placement. Only a difference moves the children.
 * PreferredSize shares the measuring pass but leaves the record of the last placement alone.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>

#include "engine/assets/Properties.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LinearLayout::Configure(const Properties& settings) {
    settings.ReadEnum("direction", _direction, {"row", "column"});
    settings.Read("spacing", _spacing);
    settings.Read("padding", _padding);
    if (const Properties align = settings["align"]) _alignment = RectTransform::ReadPoint(align);
    settings.Read("fill", _fills);
    settings.Read("skip", _skipped);
}

Rect LinearLayout::InnerRect() const {
    return RectMath::Inset(RectTransform::Of(Object()).GetRect(), _padding);
}

Vec2 LinearLayout::PreferredSize() {
    return Measure() + Vec2{_padding.x + _padding.z, _padding.y + _padding.w};
}

Vec2 LinearLayout::Measure() {
    const int along = MainAxis();
    const int across = 1 - along;
    Vec2 total{0};
    _items.clear();
    for (int index = 0; index < Object().ChildCount(); ++index) {
        SceneObject& child = Object().ChildAt(index);
        auto* rect = child.As<RectTransform>();
        if (rect == nullptr || !child.IsActiveSelf() || std::ranges::count(_skipped, Ref(child)) > 0) continue;
        // The breadth is set before the child is settled, so that a layout on the child which
        // derives height from width already sees the final width.
        if (_fills) {
            Vec2 size = rect->Size();
            size[across] = InnerRect().Size()[across];
            rect->SetSize(size);
        }
        Settle(child);
        // Spacing is added only from the second item on: three items of 10 with a spacing of 5
        // make 40.
        total[along] += rect->Size()[along] + (_items.empty() ? 0 : _spacing);
        total[across] = std::max(total[across], rect->Size()[across]);
        _items.push_back({rect, rect->Size()});
    }
    return total;
}

void LinearLayout::Arrange() {
    const Vec2 total = Measure();
    const Rect inner = InnerRect();
    if (_items == _placedItems && inner == _placedIn) return;
    _placedItems = _items;
    _placedIn = inner;

    const int along = MainAxis();
    const float lineStart = inner.Min()[along] + (inner.Size()[along] - total[along]) * _alignment[along];
    float taken = 0;
    for (const Item& item : _items) {
        Vec2 corner = inner.Min() + (inner.Size() - item.size) * _alignment;
        // y is up, so a column is filled from its top end. Heights of 30 and 20 with a spacing of
        // 10 total 60, which puts the lower edges at 30 and 0 above the line's start.
        corner[along] = lineStart + (_direction == Direction::Row ? taken : total.y - taken - item.size.y);
        taken += item.size[along] + _spacing;
        SceneObject& child = item.rect->Object();
        // A local position is where the pivot stands, so the pivot's share of the size is added to
        // the corner.
        child.SetLocalPosition({corner + item.size * item.rect->Pivot(), child.LocalPosition().z});
    }
}

}  // namespace Engine
