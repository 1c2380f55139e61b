#pragma once

#include <initializer_list>

#include "game/level/rules/Solver.h"

namespace Levels {

/// A finished level with its solution.
struct Level {
    Lot lot;
    Solution solution;

    /// How hard it is, in the effort of one obvious swipe.
    int Grade() const {
        constexpr int PER_ROUND = 2;
        constexpr int PER_SHUNT = 6;
        constexpr int PER_WALKER = 3;
        return static_cast<int>(lot.cars.size()) + PER_ROUND * solution.depth + PER_SHUNT * solution.shunts +
               PER_WALKER * static_cast<int>(lot.walkers.size());
    }

    /// Whether so few cars can leave at once that the player has to look for them.
    bool IsTight() const { return lot.FreeCars() * 3 <= std::ssize(lot.cars); }
};

/// A quantity that grows with a level's number, in straight lines between the given points.
struct RampPoint {
    int index;
    int value;
};

inline int Ramp(int index, std::initializer_list<RampPoint> points) {
    RampPoint from = *points.begin();
    if (index <= from.index) return from.value;
    for (const RampPoint to : points) {
        if (index < to.index)
            return from.value + (to.value - from.value) * (index - from.index) / (to.index - from.index);
        from = to;
    }
    return from.value;
}

}  // namespace Levels
