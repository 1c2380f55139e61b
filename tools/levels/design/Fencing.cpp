/*
 * Closes parts of the border and puts up obstacles while the draft stays winnable. Both passes
 * change a copy of the current lot, mirror images included, and hand it to Draft::Try, which keeps
 * it or leaves the draft alone. Walls are placed by the draft's present solution, so a wall that
 * was kept can steer where the next one goes. Obstacles come from a shuffled list of free cells.
 */
#include "levels/design/Fencing.h"

#include <algorithm>

namespace Levels {
namespace {

constexpr int WALL_TRIES = 36;
constexpr int MAX_WALL_OVERHANG = 3;
constexpr int TRIES_PER_OBSTACLE = 4;

void AddWithImages(Lot& lot, const Area& area, Symmetry symmetry) {
    for (const Flip flip : Flips(symmetry)) {
        lot.fixed.Add(flip.Apply(lot, area));
    }
}

/// An opening of one cell lets no car through, and only looks as if it might.
void CloseSlits(Lot& lot) {
    for (const Axis axis : AXES) {
        const Axis along = Across(axis);
        const uint64_t side = Grid::Bits(0, lot.Size(along));
        for (const Way way : WAYS) {
            const uint64_t open = side & ~lot.fixed.Line(along, lot.Border(axis, way, 0, 1).Start(axis));
            // A bit survives if neither neighbour is open: of open cells 2, 4 and 5, just 2 is a
            // slit. Cell 0 sits at bit 1, hence the - 1 below.
            for (uint64_t slits = open & ~(open << 1) & ~(open >> 1); slits != 0; slits &= slits - 1) {
                lot.fixed.Add(lot.Border(axis, way, std::countr_zero(slits) - 1, 1));
            }
        }
    }
}

int WallPercent(const Lot& lot) {
    const int pieces = std::popcount(lot.fixed.Line(Axis::X, -1)) + std::popcount(lot.fixed.Line(Axis::X, lot.height)) +
                       std::popcount(lot.fixed.Line(Axis::Y, -1)) + std::popcount(lot.fixed.Line(Axis::Y, lot.width));
    return pieces * 100 / (2 * (lot.width + lot.height));
}

/// A stretch of wall across one end of a car's lane. The earlier a car leaves, the likelier it is chosen.
Area WallForSomeCar(const Draft& draft, Dice& dice) {
    const Lot& lot = draft.Current();
    const auto& moves = draft.Solved().moves;
    // Throwing the upper bound first favours low numbers: of four moves, the first is chosen about
    // 52% of the time and the last about 6%. There must be at least one move.
    const int latest = dice.Between(0, static_cast<int>(moves.size()) - 1);
    const Move& move = moves[dice.Between(0, latest)];
    const Car& car = lot.cars[move.car];
    const Way taken = move.direction == ToOrientation(car.axis, Way::Up) ? Way::Up : Way::Down;
    const Way way = dice.Chance(70) ? taken : Opposite(taken);
    const int first = std::max(0, car.lane - dice.Between(0, MAX_WALL_OVERHANG));
    const int end = std::min(lot.Size(Across(car.axis)), car.lane + Car::WIDTH + dice.Between(0, MAX_WALL_OVERHANG));
    return lot.Border(car.axis, way, first, end - first);
}

}  // namespace

void AddWalls(Draft& draft, int percent, Symmetry symmetry, Dice& dice) {
    Lot tidied = draft.Current();
    CloseSlits(tidied);
    draft.Try(std::move(tidied));
    for (int i = 0; i < WALL_TRIES && WallPercent(draft.Current()) < percent; ++i) {
        Lot lot = draft.Current();
        AddWithImages(lot, WallForSomeCar(draft, dice), symmetry);
        CloseSlits(lot);
        // The stretch and its images may fall on wall that is there already, and solving the same
        // lot again would be wasted.
        if (lot.fixed == draft.Current().fixed) continue;
        draft.Try(std::move(lot));
    }
}

void AddObstacles(Draft& draft, int count, Symmetry symmetry, Dice& dice) {
    if (count == 0) return;
    const Grid reserved = draft.Current().Reserved();
    std::vector<Area> cells;
    for (int y = 0; y < draft.Current().height; ++y) {
        for (int x = 0; x < draft.Current().width; ++x) {
            const Area cell{x, y, 1, 1};
            const auto isFree = [&](Flip flip) { return !reserved.Touches(flip.Apply(draft.Current(), cell)); };
            if (std::ranges::all_of(Flips(symmetry), isFree)) cells.push_back(cell);
        }
    }
    dice.Shuffle(cells);
    // Trying a cell costs a run of the solver, so a count of 3 looks at 12 cells at most.
    cells.resize(std::min<size_t>(cells.size(), static_cast<size_t>(count) * TRIES_PER_OBSTACLE));
    for (const Area& cell : cells) {
        Lot lot = draft.Current();
        AddWithImages(lot, cell, symmetry);
        if (draft.Try(std::move(lot)) && --count == 0) return;
    }
}

}  // namespace Levels
