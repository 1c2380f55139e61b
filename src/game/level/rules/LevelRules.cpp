/*
 * Tests a puzzle against the rules one after another and returns the words for the first that it
 * breaks. Each test relies on those before it: the lot is built only from a record that is sound
 * and small enough, and the search runs only on a lot that passed the cheap tests.
 */
#include "game/level/rules/LevelRules.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/level/LevelValidation.h"
#include "game/level/rules/Fairness.h"

namespace Levels {
namespace {

using Fault = std::optional<std::string>;

/// A car never leaves its lane, and walls and obstacles never move: one that has them at both ends stays for good.
Fault FindFencedInCar(const Puzzle& puzzle, const Lot& lot) {
    for (size_t i = 0; i < lot.cars.size(); ++i) {
        const Car& car = lot.cars[i];
        // `Room` has a value when something stops the car, even at distance 0. Only `fixed` is
        // asked, since other cars may still drive away.
        if (car.Room(lot.fixed, Way::Up) && car.Room(lot.fixed, Way::Down)) {
            return fmt::format("car {} is fenced in at both ends of its lane", puzzle.Cars[i].ToString());
        }
    }
    return {};
}

}  // namespace

std::optional<std::string> FindBrokenRule(const Puzzle& puzzle, Solution* proof) {
    if (auto fault = LevelValidation::FindFault(puzzle)) return fault;
    // Has to come before `Lot::From`, which throws for this fault and for the one above.
    if (std::max(puzzle.Width, puzzle.Height) > Grid::MAX_SIDE) {
        return fmt::format("its size is {}x{}, more than the solver can take", puzzle.Width, puzzle.Height);
    }
    const Lot lot = Lot::From(puzzle);
    if (auto fault = FindFencedInCar(puzzle, lot)) return fault;
    if (lot.walkers.size() > MAX_WALKERS) return fmt::format("it has {} pedestrians", lot.walkers.size());
    if (!HasClearFootpaths(lot)) return "a footpath is too short, leaves the axes or crosses a car or an obstacle";

    auto solution = Solve(lot, PROVING_LIMITS);
    if (!solution) return "the solver cannot win it";
    if (!IsWalkable(lot, *solution)) return "the way to win it puts a pedestrian at risk";
    // Written only when every rule holds; after a fault the caller's `proof` is as it was.
    if (proof != nullptr) *proof = std::move(*solution);
    return {};
}

}  // namespace Levels
