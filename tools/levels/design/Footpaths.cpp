/*
 * Lays paths for pedestrians and judges them once the level is solved. LayFootpath throws a start
 * and an axis until a first leg fits, may add a bend, and puts the path into the lot.
 * WalkersMatter needs a draft, because it counts crossings with the moves of the solution.
 */
#include "levels/design/Footpaths.h"

#include <algorithm>

#include "game/level/rules/Fairness.h"

namespace Levels {
namespace {

constexpr int TRIES = 60;
/// In steps. At 0.7 seconds a step, a longer path would keep the player waiting.
constexpr int MIN_LEG = 4;
constexpr int MAX_LEG = 8;
constexpr int MIN_BEND = 2;
// A leg of 8 and a bend of 4 make 12 steps, or 8.4 seconds.
constexpr int MAX_BEND = 4;
constexpr int MIN_CROSSINGS = 2;

IVec2 Stepped(IVec2 from, Axis axis, int steps) {
    return axis == Axis::X ? IVec2{from.X + steps, from.Y} : IVec2{from.X, from.Y + steps};
}

/// Goes on from the path's end over free cells. False, with the path as it was, if it gets less far than `least`.
bool Extend(GrandmaData& walker, const Area& bounds, const Grid& closed, Axis axis, int least, int most, Dice& dice) {
    const int step = dice.Chance(50) ? 1 : -1;
    const int wanted = dice.Between(least, most);
    int steps = 0;
    for (; steps < wanted; ++steps) {
        const IVec2 next = Stepped(walker.PathPoints.back(), axis, (steps + 1) * step);
        if (!bounds.Contains({next.X, next.Y, 1, 1}) || closed.Has(next.X, next.Y)) break;
    }
    // A leg may end early: if 7 steps were wanted and the sixth is closed, 5 are taken, as long as
    // `least` allows it.
    if (steps < least) return false;
    walker.PathPoints.push_back(Stepped(walker.PathPoints.back(), axis, steps * step));
    return true;
}

}  // namespace

bool LayFootpath(Lot& lot, Dice& dice) {
    Grid closed = lot.Taken();
    for (const GrandmaData& other : lot.walkers) {
        for (const Area& leg : Legs(other)) {
            // Growing the legs by one keeps a cell free between two paths.
            closed.Add(leg.Grown(1));
        }
    }
    for (int i = 0; i < TRIES; ++i) {
        const IVec2 start{dice.Between(0, lot.width - 1), dice.Between(0, lot.height - 1)};
        const Axis axis = dice.Pick(AXES);
        GrandmaData walker{{start}};
        // Extend looks at the cells after the start, so the start is tested here.
        if (closed.Has(start.X, start.Y) || !Extend(walker, lot.Bounds(), closed, axis, MIN_LEG, MAX_LEG, dice)) {
            continue;
        }
        // The result does not matter: without room for the bend, the path stays straight.
        if (dice.Chance(35)) Extend(walker, lot.Bounds(), closed, Across(axis), MIN_BEND, MAX_BEND, dice);
        lot.walkers.push_back(std::move(walker));
        return true;
    }
    return false;
}

// True for a lot without walkers.
bool WalkersMatter(const Draft& draft) {
    return std::ranges::all_of(draft.Current().walkers, [&](const GrandmaData& walker) {
        return Crossings(walker, draft.Solved()) >= MIN_CROSSINGS;
    });
}

}  // namespace Levels
