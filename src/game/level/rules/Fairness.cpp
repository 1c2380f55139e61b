/*
 * Tests the moves of a solution against the footpaths of a lot's walkers. `Legs` turns a walker
 * into a path of areas, and `HasClearFootpaths` must accept these before `IsSafe` looks at each
 * move, since the refuge test relies on legs one cell wide.
 */
#include "game/level/rules/Fairness.h"

#include <algorithm>
#include <iterator>

namespace Levels {
namespace {

using Path = std::vector<Area>;

/// A pedestrian rests only briefly on a cell, so one cell of refuge would ask for perfect timing.
constexpr int MIN_REFUGE_CELLS = 2;

bool Touches(const Path& path, const Area& area) {
    return std::ranges::any_of(path, [&](const Area& leg) { return leg.Overlaps(area); });
}

/// Whether some leg has a stretch of refuge on either side of the area.
bool HasRefuge(const Path& path, const Area& area) {
    return std::ranges::any_of(path, [&](const Area& leg) {
        // A leg that the area misses is refuge over its full length.
        if (!leg.Overlaps(area)) return leg.Cells() >= MIN_REFUGE_CELLS;
        const Axis axis = leg.width > 1 ? Axis::X : Axis::Y;
        // The two sides are not added up. On a leg from 0 to 7, an area from 2 to 4 leaves 2 and 3
        // cells and passes; on a leg from 0 to 5, one from 1 to 4 leaves 1 and 1 and fails.
        return std::max(area.Start(axis) - leg.Start(axis), leg.End(axis) - area.End(axis)) >= MIN_REFUGE_CELLS;
    });
}

bool IsSafe(const Move& move, const std::vector<Path>& paths) {
    int touched = 0;
    for (const Path& path : paths) {
        if (!Touches(path, move.swept)) continue;
        // A move that sweeps a second path fails, whatever refuge there is.
        if (++touched > 1 || !HasRefuge(path, move.swept)) return false;
        // A car may sweep across a path but not come to rest on it.
        if (move.rest && Touches(path, *move.rest)) return false;
    }
    return true;
}

}  // namespace

bool HasClearFootpaths(const Lot& lot) {
    const Grid taken = lot.Taken();
    const auto isBad = [&](const Area& leg) { return std::min(leg.width, leg.height) != 1 || taken.Touches(leg); };
    return std::ranges::none_of(lot.walkers, [&](const GrandmaData& walker) {
        const Path path = Legs(walker);
        return path.empty() || std::ranges::any_of(path, isBad);
    });
}

bool IsWalkable(const Lot& lot, const Solution& solution) {
    if (lot.walkers.empty()) return true;
    if (!HasClearFootpaths(lot)) return false;
    std::vector<Path> paths;
    std::ranges::transform(lot.walkers, std::back_inserter(paths), Legs);
    return std::ranges::all_of(solution.moves, [&](const Move& move) { return IsSafe(move, paths); });
}

int Crossings(const GrandmaData& walker, const Solution& solution) {
    const Path path = Legs(walker);
    // Counts moves, not legs: a move that sweeps two legs of the path adds one.
    const auto crosses = [&](const Move& move) { return Touches(path, move.swept); };
    return static_cast<int>(std::ranges::count_if(solution.moves, crosses));
}

}  // namespace Levels
