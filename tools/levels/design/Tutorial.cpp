/*
 * Supplies the fixed first levels and tests whether a lot can be cleared with simple swipes.
 * MakeTutorialLevel turns a written puzzle into a lot and solves it. SuitsTutorialHand plays a lot
 * through without the solver, taking out cars that have a wide enough lane until none is left or
 * none can go.
 */
#include "levels/design/Tutorial.h"

#include <algorithm>

namespace Levels {
namespace {

bool CanLeaveWideLane(const Car& car, const Grid& taken) {
    // Merges the lines on both sides into the car's own lane, so something one cell beside the way
    // out blocks it too.
    const uint64_t lane =
        car.LaneIn(taken) | taken.Line(car.axis, car.lane - 1) | taken.Line(car.axis, car.lane + Car::WIDTH);
    return !car.Room(lane, Way::Up) || !car.Room(lane, Way::Down);
}

}  // namespace

Level MakeTutorialLevel(int index) {
    using enum CarType;
    using enum Orientation;
    static const std::array<Puzzle, TUTORIAL_LEVELS> LESSONS{
        // One car makes way for another.
        Puzzle{.Width = 6,
               .Height = 7,
               .Cars = {{Car2_4, West, {1, 4}}, {Car2_3, North, {2, 0}}},
               .Wall = {.South = {{0, 6}}, .West = {{0, 3}}, .East = {{0, 7}}}},
        // A car that faces a wall has to reverse.
        Puzzle{.Width = 7,
               .Height = 8,
               .Cars = {{Car2_5, East, {1, 5}}, {Car2_4, North, {1, 0}}, {Car2_3, South, {4, 0}}},
               .Wall = {.South = {{0, 7}}, .West = {{0, 8}}, .East = {{0, 4}}}},
        // A chain: each car frees the next.
        Puzzle{
            .Width = 8,
            .Height = 9,
            .Cars = {{Car2_4, East, {3, 7}}, {Car2_5, North, {5, 1}}, {Car2_4, East, {0, 4}}, {Car2_3, North, {1, 0}}},
            .Wall = {.South = {{0, 8}}, .West = {{0, 9}}, .East = {{0, 3}}}},
    };
    Lot lot = Lot::From(LESSONS.at(index));
    // Throws if a lesson cannot be won, as at() does for an index out of range.
    Solution solution = Solve(lot).value();
    return {std::move(lot), std::move(solution)};
}

bool SuitsTutorialHand(const Lot& lot) {
    if (!lot.walkers.empty() || lot.fixed.Touches(lot.Bounds())) return false;
    Grid taken = lot.Taken();
    std::vector<Car> cars = lot.cars;
    while (!cars.empty()) {
        // Taking a car out only makes room, so the first that can leave will do and no other order
        // needs trying.
        const auto shown = std::ranges::find_if(cars, [&](const Car& car) { return CanLeaveWideLane(car, taken); });
        if (shown == cars.end()) return false;
        taken.Remove(shown->Cells());
        cars.erase(shown);
    }
    return true;
}

}  // namespace Levels
