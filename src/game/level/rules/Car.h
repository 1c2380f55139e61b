#pragma once

#include <bit>
#include <optional>

#include "game/level/Orientation.h"
#include "game/level/rules/Grid.h"

namespace Levels {

/// One of the two ways along an axis. Up is east or north.
enum class Way : uint8_t { Down, Up };

inline constexpr std::array WAYS{Way::Down, Way::Up};

constexpr Way Opposite(Way way) {
    return way == Way::Up ? Way::Down : Way::Up;
}

constexpr Orientation ToOrientation(Axis axis, Way way) {
    if (axis == Axis::X) return way == Way::Up ? Orientation::East : Orientation::West;
    return way == Way::Up ? Orientation::North : Orientation::South;
}

/// A car by its lane, which it never leaves, and its place in that lane.
struct Car {
    static constexpr int WIDTH = 2;
    static constexpr int MIN_LENGTH = 3;
    static constexpr int MAX_LENGTH = 5;

    Axis axis = Axis::X;
    int lane = 0;   ///< The lower of the two rows or columns that it drives along.
    int start = 0;  ///< Its lowest cell along the axis.
    int length = MIN_LENGTH;
    Way facing = Way::Up;  ///< For the eye only: cars reverse as well as they drive.

    int End() const { return start + length; }
    Area Cells() const { return Area::Along(axis, start, length, lane, WIDTH); }
    uint64_t LaneIn(const Grid& taken) const { return taken.Line(axis, lane) | taken.Line(axis, lane + 1); }

    /// The free cells before it meets something; nothing if its way out is clear.
    std::optional<int> Room(const Grid& taken, Way way) const { return Room(LaneIn(taken), way); }
    std::optional<int> Room(uint64_t takenInLane, Way way) const {
        if (way == Way::Up) {
            const uint64_t ahead = takenInLane >> (End() + 1);
            return ahead == 0 ? std::nullopt : std::optional(std::countr_zero(ahead));
        }
        const uint64_t behind = takenInLane & Grid::Bits(-1, start + 1);
        return behind == 0 ? std::nullopt : std::optional(start + 1 - static_cast<int>(std::bit_width(behind)));
    }

    bool CanLeave(const Grid& taken) const { return !Room(taken, Way::Up) || !Room(taken, Way::Down); }
};

}  // namespace Levels
