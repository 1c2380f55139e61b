#pragma once

#include <optional>
#include <vector>

#include "game/level/rules/Lot.h"

namespace Levels {

/// One swipe: a drive-out, or a shunt, in which the car drives until something stops it.
struct Move {
    int car = 0;  ///< Its position in the level's list.
    Orientation direction = Orientation::Unknown;
    /// The cells that it comes to rest on; nothing if it leaves the lot.
    std::optional<Area> rest;
    /// The cells of the lot that it starts on, drives over or pokes into as it hits. No pedestrian may be there.
    Area swept;
};

struct Solution {
    std::vector<Move> moves;
    int shunts = 0;
    /// How many times a player has to look again: the rounds in which all cars that can leave do so.
    int depth = 0;
};

/// How hard the solver tries. A solution found within some limits is also the one found within wider ones.
struct SearchLimits {
    int shunts = 16;
    int positions = 200'000;
};

/// The solution with the fewest shunts for a player who takes every drive-out before each shunt, and so never spoils
/// the level by the obvious move. It looks past pedestrians: `IsWalkable` tells whether there is room for them.
std::optional<Solution> Solve(const Lot& lot, SearchLimits limits = {});
std::optional<Solution> Solve(const Puzzle& puzzle);

}  // namespace Levels
