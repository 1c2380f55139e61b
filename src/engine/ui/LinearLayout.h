#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace Engine {

class RectTransform;

/// Lines up its active children in a row or a column. They keep their own sizes, so a text among them usually carries a
/// ContentFitter. Children are moved only when a size or the list changes, and may be tweened in between.
///
/// Settings: `direction` (row, column), `spacing`, `padding` ([left, top, right, bottom] or one number), `align` (a
/// point's name, as for a pivot; center), `fill` (children take the full breadth), `skip` (paths of children to leave
/// alone).
class LinearLayout final : public Layout {
public:
    enum class Direction { Row, Column };

    /// What its children and its padding take up.
    Vec2 PreferredSize();
    void Arrange() override;

private:
    struct Item {
        Ref<RectTransform> rect;
        Vec2 size;

        bool operator==(const Item&) const = default;
    };

    void Configure(const Properties& settings) override;

    int MainAxis() const { return _direction == Direction::Row ? 0 : 1; }
    Rect InnerRect() const;
    /// Settles the children and lists them; returns the size of the line that they make.
    Vec2 Measure();

    Direction _direction = Direction::Row;
    float _spacing = 0;
    Vec4 _padding{0};
    Vec2 _alignment{0.5F};
    bool _fills = false;
    std::vector<Ref<SceneObject>> _skipped;

    std::vector<Item> _items;
    std::vector<Item> _placedItems;
    Rect _placedIn;
};

}  // namespace Engine
