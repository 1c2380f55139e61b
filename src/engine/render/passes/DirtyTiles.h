#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// The parts of a picture that must be drawn again. The picture runs from 0 to 1 along x and y; z is ignored.
class DirtyTiles {
public:
    void Mark(const Bounds& box);
    bool Touches(const Bounds& box) const;
    bool IsEmpty() const { return _rows == Rows{}; }
    void Clear() { _rows = {}; }
    /// Replaces the list with rectangles that cover the marked tiles.
    void Cover(std::vector<Rect>& rectangles) const;

private:
    /// A bit for each tile.
    using Row = uint32_t;
    static constexpr int SIDE = 32;
    using Rows = std::array<Row, SIDE>;

    struct Block {
        Row columns = 0;
        int firstRow = 0;
        int endRow = 0;
    };

    static Block BlockOf(const Bounds& box);

    Rows _rows{};
};

}  // namespace Engine
