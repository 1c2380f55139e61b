/*
 * Judges whether pedestrians can coexist with a solution, and whether the tutorial's hand can show
 * a lot. A pedestrian's path is a list of legs one cell wide, which are compared with the cells
 * that each move sweeps. The tutorial check needs no solution: it takes cars off one by one until
 * none is left or none can go.
 */
#include "levels/rules/Fairness.h"

#include <algorithm>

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
        if (!leg.Overlaps(area)) return leg.Cells() >= MIN_REFUGE_CELLS;
        const Axis axis = leg.width > 1 ? Axis::X : Axis::Y;
        // On a leg over cells 0 to 6, a sweep over 1 and 2 leaves 1 cell before and 4 after, which
        // is enough; on a leg over 0 to 3 it leaves 1 on each side, which is not.
        return std::max(area.Start(axis) - leg.Start(axis), leg.End(axis) - area.End(axis)) >= MIN_REFUGE_CELLS;
    });
}

bool IsSafe(const Move& move, const std::vector<Path>& paths) {
    int touched = 0;
    for (const Path& path : paths) {
        if (!Touches(path, move.swept)) continue;
        if (++touched > 1 || !HasRefuge(path, move.swept)) return false;
        // A car at rest on the path would bar it from then on. A move that takes the car off the
        // lot has no rest.
        if (move.rest && Touches(path, *move.rest)) return false;
    }
    return true;
}

bool CanLeaveWideLane(const Car& car, const Grid& taken) {
    // With the lines on both sides merged in, something beside the lane blocks the car like
    // something inside it.
    const uint64_t lane =
        car.LaneIn(taken) | taken.Line(car.axis, car.lane - 1) | taken.Line(car.axis, car.lane + Car::WIDTH);
    return !car.Room(lane, Way::Up) || !car.Room(lane, Way::Down);
}

}  // namespace

bool IsWalkable(const Lot& lot, const Solution& solution) {
    if (lot.walkers.empty()) return true;
    const Grid taken = lot.Taken();
    const auto isBad = [&](const Area& leg) { return std::min(leg.width, leg.height) != 1 || taken.Touches(leg); };
    std::vector<Path> paths;
    for (const GrandmaData& walker : lot.walkers) {
        paths.push_back(Legs(walker));
        if (paths.back().empty() || std::ranges::any_of(paths.back(), isBad)) return false;
    }
    return std::ranges::all_of(solution.moves, [&](const Move& move) { return IsSafe(move, paths); });
}

int Crossings(const GrandmaData& walker, const Solution& solution) {
    const Path path = Legs(walker);
    const auto crosses = [&](const Move& move) { return Touches(path, move.swept); };
    return static_cast<int>(std::ranges::count_if(solution.moves, crosses));
}

bool SuitsTutorialHand(const Lot& lot) {
    if (!lot.walkers.empty() || lot.fixed.Touches(lot.Bounds())) return false;
    Grid taken = lot.Taken();
    std::vector<Car> cars = lot.cars;
    while (!cars.empty()) {
        // Whichever car can go may go first: taking it away only frees cells, so no other car
        // loses its way out.
        const auto shown = std::ranges::find_if(cars, [&](const Car& car) { return CanLeaveWideLane(car, taken); });
        if (shown == cars.end()) return false;
        taken.Remove(shown->Cells());
        cars.erase(shown);
    }
    return true;
}

}  // namespace Levels
