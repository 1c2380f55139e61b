#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// An area of a picture runs from 0 to 1 along x and y.
inline constexpr Rect WHOLE_PICTURE{0, 0, 1, 1};

/// The most rectangles that a changed picture is drawn again in. Each costs a pass over what lies in it; more of them
/// leave fewer unchanged pixels among the changed ones. One is cheapest on the software renderer: the resting city,
/// whose scenery moves all over the screen, took 20 ms a frame in eight rectangles and 5 ms in one, and no screen
/// gained from more.
inline constexpr size_t MOST_REGIONS = 1;

/// An area of a picture of that size, widened to whole pixels.
Rect InPixels(Rect area, Vec2 size);

/// The area that a box covers, under a matrix that leads to clip space. Empty for a box behind the viewer.
Rect AreaOf(const Bounds& box, const Mat4& toClip);

/// The parts of a picture that must be drawn again.
class DirtyTiles {
public:
    void Mark(Rect area);
    void Mark(const DirtyTiles& other);
    bool Touches(Rect area) const;
    bool IsEmpty() const { return _rows == Rows{}; }
    bool IsFull() const;
    /// Replaces the list with rectangles that cover the marked tiles.
    void Cover(std::vector<Rect>& rectangles) const;
    /// The same with at most `most` rectangles, which may then cover some tiles that are not marked: each pair that
    /// adds the least is joined.
    void Cover(std::vector<Rect>& rectangles, size_t most) const;
    /// The smallest area around the marked tiles, of which there must be one.
    Rect Extent() const;
    /// How much of their extent the marked tiles fill, from 0 to 1.
    float Density() const;

private:
    /// A bit for each tile.
    using Row = uint64_t;
    static constexpr int SIDE = 64;
    using Rows = std::array<Row, SIDE>;

    struct Block {
        Row columns = 0;
        int firstRow = 0;
        int endRow = 0;
    };

    static Block BlockOf(Rect area);
    static Rect InPicture(int column, int row, int width, int height);

    Rows _rows{};
};

}  // namespace Engine
