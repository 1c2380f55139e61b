#include "engine/render/passes/DirtyTiles.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

/// The bits below that one.
uint32_t BitsBelow(int bit) {
    return static_cast<uint32_t>((uint64_t{1} << bit) - 1);
}

}  // namespace

DirtyTiles::Block DirtyTiles::BlockOf(const Bounds& box) {
    // Written so that a box which is not a number comes out empty.
    const auto inTiles = [](float place) { return place > 0 ? std::min(place, 1.0F) * SIDE : 0; };
    const auto first = [&](float place) { return static_cast<int>(inTiles(place)); };
    const auto end = [&](float place) { return static_cast<int>(std::ceil(inTiles(place))); };
    return {BitsBelow(end(box.max.x)) & ~BitsBelow(first(box.min.x)), first(box.min.y), end(box.max.y)};
}

void DirtyTiles::Mark(const Bounds& box) {
    const Block block = BlockOf(box);
    for (int row = block.firstRow; row < block.endRow; ++row) {
        _rows.at(row) |= block.columns;
    }
}

bool DirtyTiles::Touches(const Bounds& box) const {
    const Block block = BlockOf(box);
    return std::any_of(_rows.begin() + block.firstRow, _rows.begin() + block.endRow,
                       [&](Row row) { return (row & block.columns) != 0; });
}

void DirtyTiles::Cover(std::vector<Rect>& rectangles) const {
    const auto share = [](int tiles) { return static_cast<float>(tiles) / SIDE; };
    rectangles.clear();
    for (int row = 0, height = 0; row < SIDE; row += height) {
        Row left = _rows.at(row);
        for (height = 1; row + height < SIDE && _rows.at(row + height) == left;) {
            ++height;
        }
        while (left != 0) {
            const int column = std::countr_zero(left);
            const int width = std::countr_one(left >> column);
            rectangles.push_back({share(column), share(row), share(width), share(height)});
            left &= ~BitsBelow(column + width);
        }
    }
}

}  // namespace Engine
