#pragma once

#include <array>
#include <cstdint>

namespace Levels {

enum class Axis : uint8_t { X, Y };

inline constexpr std::array AXES{Axis::X, Axis::Y};

constexpr Axis Across(Axis axis) {
    return axis == Axis::X ? Axis::Y : Axis::X;
}

/// A rectangle of cells by its south-west cell and its size.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// `length` cells from `start` along an axis, and `breadth` cells from `line` across it.
    static Area Along(Axis axis, int start, int length, int line, int breadth) {
        return axis == Axis::X ? Area{start, line, length, breadth} : Area{line, start, breadth, length};
    }

    int Start(Axis axis) const { return axis == Axis::X ? x : y; }
    int Size(Axis axis) const { return axis == Axis::X ? width : height; }
    int End(Axis axis) const { return Start(axis) + Size(axis); }
    int Cells() const { return width * height; }
    Area Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    bool Overlaps(const Area& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool Contains(const Area& other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }

    auto operator<=>(const Area&) const = default;
};

/// A set of cells of a lot and of the border round it, where the walls stand: coordinates run from -1 to `MAX_SIDE`.
/// It is kept twice, as rows and as columns of bits, so that looking down a lane costs one instruction.
class Grid {
public:
    static constexpr int MAX_SIDE = 60;

    /// The bits of `count` cells from `first` on, in a line.
    static uint64_t Bits(int first, int count) { return ((uint64_t{1} << count) - 1) << (first + 1); }

    /// The row or column `line`, which runs along the axis. Bit 0 is the cell at -1.
    uint64_t Line(Axis axis, int line) const { return _lines[static_cast<int>(axis)][line + 1]; }

    void Add(const Area& area) {
        ForEachLine(area, [](uint64_t& line, uint64_t bits) { line |= bits; });
    }
    void Remove(const Area& area) {
        ForEachLine(area, [](uint64_t& line, uint64_t bits) { line &= ~bits; });
    }

    bool Has(int x, int y) const { return (Line(Axis::X, y) & Bits(x, 1)) != 0; }
    bool Touches(const Area& area) const {
        uint64_t rows = 0;
        for (int y = area.y; y < area.y + area.height; ++y) {
            rows |= Line(Axis::X, y);
        }
        return (rows & Bits(area.x, area.width)) != 0;
    }

    bool operator==(const Grid&) const = default;

private:
    template <class Change>
    void ForEachLine(const Area& area, Change change) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            change(_lines[0][y + 1], Bits(area.x, area.width));
        }
        for (int x = area.x; x < area.x + area.width; ++x) {
            change(_lines[1][x + 1], Bits(area.y, area.height));
        }
    }

    std::array<std::array<uint64_t, MAX_SIDE + 2>, 2> _lines{};
};

}  // namespace Levels
