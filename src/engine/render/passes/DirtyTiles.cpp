/*
 * Keeps the changed parts of a picture as a grid of 64 by 64 bits, one integer for each row. Areas
 * come in as shares of the picture, are widened to whole tiles by BlockOf, and are then marked or
 * tested with a mask of columns over a range of rows. On the way out, Cover, Extent and InPicture
 * turn bits back into shares. The free functions bring boxes and shares to the same kind of
 * rectangle.
 */
#include "engine/render/passes/DirtyTiles.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <tuple>

namespace Engine {
namespace {

constexpr int BOX_CORNERS = 8;

float Spread(const Rect& rectangle) {
    return rectangle.width * rectangle.height;
}

Rect Joined(const Rect& first, const Rect& second) {
    const Vec2 low = glm::min(first.Min(), second.Min());
    const Vec2 high = glm::max(first.Max(), second.Max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// BitsBelow(3) is binary 111. Shifting a 64-bit value by 64 is undefined, so that width, needed
// for a full row, is answered apart.
uint64_t BitsBelow(int bit) {
    return bit < std::numeric_limits<uint64_t>::digits ? (uint64_t{1} << bit) - 1 : ~uint64_t{0};
}

}  // namespace

Rect InPixels(Rect area, Vec2 size) {
    const Vec2 low = glm::floor(area.Min() * size);
    const Vec2 high = glm::ceil(area.Max() * size);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect AreaOf(const Bounds& box, const Mat4& toClip) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    int behind = 0;
    for (int corner = 0; corner < BOX_CORNERS; ++corner) {
        // The three bits of the corner number choose between min and max: corner 5, binary 101,
        // takes the largest x and z and the smallest y.
        const Vec4 clip = toClip * Vec4{glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1};
        if (clip.w <= 0) {
            ++behind;
            continue;
        }
        // From clip space's -1 to 1 into 0 to 1. The clamp keeps far corners finite yet still lets
        // them lie outside the picture on either side.
        const Vec2 place = glm::clamp(Vec2{clip} / clip.w * 0.5F + 0.5F, -1.0F, 2.0F);
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    // A corner with w at or below zero has no usable place on the picture. If only some are like
    // that, the box may reach anywhere, so the whole picture is taken.
    if (behind > 0) return behind == BOX_CORNERS ? Rect{} : WHOLE_PICTURE;
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

DirtyTiles::Block DirtyTiles::BlockOf(Rect area) {
    // Written so that an area which is not a number comes out empty.
    const auto inTiles = [](float place) { return place > 0 ? std::min(place, 1.0F) * SIDE : 0; };
    // The start rounds down and the end rounds up: 0.1 to 0.2 is 6.4 to 12.8 in tiles, which gives
    // tiles 6 to 12 with 13 as the end.
    const auto first = [&](float place) { return static_cast<int>(inTiles(place)); };
    const auto end = [&](float place) { return static_cast<int>(std::ceil(inTiles(place))); };
    // The end row never comes before the first, even for a negative height, since Touches uses the
    // two as an iterator range.
    return {BitsBelow(end(area.XMax())) & ~BitsBelow(first(area.x)), first(area.y),
            std::max(first(area.y), end(area.YMax()))};
}

Rect DirtyTiles::InPicture(int column, int row, int width, int height) {
    const Vec4 shares = Vec4(column, row, width, height) / float{SIDE};
    return {shares.x, shares.y, shares.z, shares.w};
}

void DirtyTiles::Mark(Rect area) {
    const Block block = BlockOf(area);
    for (int row = block.firstRow; row < block.endRow; ++row) {
        _rows.at(row) |= block.columns;
    }
}

void DirtyTiles::Mark(const DirtyTiles& other) {
    for (int row = 0; row < SIDE; ++row) {
        _rows.at(row) |= other._rows.at(row);
    }
}

bool DirtyTiles::Touches(Rect area) const {
    const Block block = BlockOf(area);
    return std::any_of(_rows.begin() + block.firstRow, _rows.begin() + block.endRow,
                       [&](Row row) { return (row & block.columns) != 0; });
}

bool DirtyTiles::IsFull() const {
    return std::ranges::all_of(_rows, [](Row row) { return row == ~Row{0}; });
}

void DirtyTiles::Cover(std::vector<Rect>& rectangles) const {
    rectangles.clear();
    for (int row = 0, height = 0; row < SIDE; row += height) {
        Row left = _rows.at(row);
        height = 1;
        // Equal rows below are taken together, so one rectangle can span them all. Runs of empty
        // rows are skipped in the same way.
        while (row + height < SIDE && _rows.at(row + height) == left) {
            ++height;
        }
        // Each round takes the lowest run of set bits: 1101110 gives column 1 with width 3,
        // leaving 1100000 for the next round.
        while (left != 0) {
            const int column = std::countr_zero(left);
            const int width = std::countr_one(left >> column);
            rectangles.push_back(InPicture(column, row, width, height));
            left &= ~BitsBelow(column + width);
        }
    }
}

void DirtyTiles::Cover(std::vector<Rect>& rectangles, size_t most) const {
    Cover(rectangles);
    // A single rectangle has no pair to join, so a limit of 0 is treated as 1; otherwise the loop
    // would not end.
    while (rectangles.size() > std::max<size_t>(most, 1)) {
        size_t keep = 0;
        size_t drop = 1;
        float least = std::numeric_limits<float>::max();
        for (size_t first = 0; first < rectangles.size(); ++first) {
            for (size_t second = first + 1; second < rectangles.size(); ++second) {
                // The area that joining would add: two unit squares side by side add 0, two that
                // touch at a corner add 4 - 1 - 1 = 2. Overlapping ones come out below zero and
                // are joined first.
                const float added = Spread(Joined(rectangles[first], rectangles[second])) - Spread(rectangles[first]) -
                                    Spread(rectangles[second]);
                if (added < least) std::tie(least, keep, drop) = std::tuple(added, first, second);
            }
        }
        rectangles[keep] = Joined(rectangles[keep], rectangles[drop]);
        // keep is always the smaller index, so erasing drop does not move the joined rectangle.
        rectangles.erase(rectangles.begin() + static_cast<ptrdiff_t>(drop));
    }
}

Rect DirtyTiles::Extent() const {
    Block all{.firstRow = SIDE};
    for (int row = 0; row < SIDE; ++row) {
        if (_rows.at(row) == 0) continue;
        all = {all.columns | _rows.at(row), std::min(all.firstRow, row), row + 1};
    }
    const int column = std::countr_zero(all.columns);
    // The width is what remains between the zeros at both ends: for columns 1 and 2 it is 64 - 61
    // - 1 = 2.
    return InPicture(column, all.firstRow, SIDE - std::countl_zero(all.columns) - column, all.endRow - all.firstRow);
}

float DirtyTiles::Density() const {
    int marked = 0;
    for (const Row row : _rows) {
        marked += std::popcount(row);
    }
    const Rect extent = Extent();
    // The extent is in shares, so SIDE twice turns its area into tiles. Two tiles in opposite
    // corners of a 4 by 4 block give 2 / 16 = 0.125.
    return static_cast<float>(marked) / (extent.width * extent.height * SIDE * SIDE);
}

}  // namespace Engine
