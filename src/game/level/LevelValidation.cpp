/*
 * Checks a level or a level index and reports the first fault found as text, or an empty optional
 * if there is none. For a level the order matters: the size comes first because the later checks
 * measure and allocate by it, and the car check fills the grid of taken cells that the obstacle
 * check reads afterwards.
 */
#include "game/level/LevelValidation.h"

#include <vector>

#include <fmt/core.h>

#include "game/level/Puzzle.h"
#include "game/level/PuzzlePkg.h"

namespace LevelValidation {
namespace {

using Fault = std::optional<std::string>;

bool IsInside(const Puzzle& puzzle, IVec2 corner, IVec2 size = {1, 1}) {
    // The size is subtracted from the side rather than added to the corner, so a huge corner value
    // cannot overflow. On 10 columns, a car 3 wide may start at column 7 but not at 8.
    return corner.X >= 0 && corner.Y >= 0 && corner.X <= puzzle.Width - size.X && corner.Y <= puzzle.Height - size.Y;
}

bool IsKnown(const CarData& car) {
    return car.Type >= CarType::Car2_3 && car.Type <= CarType::Car2_5 && car.Orientaion >= Orientation::North &&
           car.Orientaion <= Orientation::West;
}

/// Whether each cell of the grid, row by row, is under a car.
using CarCells = std::vector<bool>;

size_t CellIndex(const Puzzle& puzzle, IVec2 cell) {
    // On a lot 8 wide, cell (3,2) has index 2 * 8 + 3 = 19. The cell must be inside the grid, as
    // nothing is checked here.
    return static_cast<size_t>(cell.Y) * puzzle.Width + cell.X;
}

Fault FindCarFault(const Puzzle& puzzle, CarCells& taken) {
    if (puzzle.Cars.empty()) return "it has no cars";
    taken.assign(static_cast<size_t>(puzzle.Width) * puzzle.Height, false);
    for (const CarData& car : puzzle.Cars) {
        // Must come before Footprint, since an unknown type has size zero and would cover no
        // cells, so no overlap could be found.
        if (!IsKnown(car)) return fmt::format("car {} has an unknown type or facing", car.ToString());
        const IVec2 size = car.Footprint();
        if (!IsInside(puzzle, car.Position, size)) return fmt::format("car {} is outside the grid", car.ToString());
        for (int y = car.Position.Y; y < car.Position.Y + size.Y; ++y) {
            for (int x = car.Position.X; x < car.Position.X + size.X; ++x) {
                // For a vector of bool, auto yields a proxy and not a copy, so the assignment
                // below marks the cell in the grid itself.
                auto cell = taken[CellIndex(puzzle, {x, y})];
                if (cell) return fmt::format("car {} overlaps another", car.ToString());
                cell = true;
            }
        }
    }
    return {};
}

Fault FindWallFault(const std::vector<WallSegment>& side, int length) {
    for (const auto [start, end] : side) {
        // The end is exclusive and may therefore equal the side's length; an empty segment, with
        // start equal to end, passes too.
        if (start < 0 || end < start || end > length) return fmt::format("wall [{}, {}) is off its side", start, end);
    }
    return {};
}

Fault FindCellFault(const Puzzle& puzzle, const std::vector<IVec2>& cells, const char* what) {
    for (const IVec2 cell : cells) {
        if (!IsInside(puzzle, cell)) return fmt::format("{} {} is outside the grid", what, cell.ToString());
    }
    return {};
}

/// The board would put the obstacle into the car, and the car could drive off as if it were not there.
Fault FindObstacleUnderCar(const Puzzle& puzzle, const CarCells& taken) {
    for (const IVec2 cell : puzzle.Obstacles) {
        if (taken[CellIndex(puzzle, cell)]) return fmt::format("obstacle {} stands under a car", cell.ToString());
    }
    return {};
}

}  // namespace

Fault FindFault(const Puzzle& puzzle) {
    // The upper limit also keeps the grid of taken cells to 100 * 100 entries.
    if (puzzle.Width < 1 || puzzle.Width > MAX_SIDE || puzzle.Height < 1 || puzzle.Height > MAX_SIDE) {
        return fmt::format("its size is {}x{}", puzzle.Width, puzzle.Height);
    }
    CarCells taken;
    if (auto fault = FindCarFault(puzzle, taken)) return fault;
    if (auto fault = FindWallFault(puzzle.Wall.North, puzzle.Width)) return fault;
    if (auto fault = FindWallFault(puzzle.Wall.South, puzzle.Width)) return fault;
    if (auto fault = FindWallFault(puzzle.Wall.West, puzzle.Height)) return fault;
    if (auto fault = FindWallFault(puzzle.Wall.East, puzzle.Height)) return fault;
    if (auto fault = FindCellFault(puzzle, puzzle.Obstacles, "obstacle")) return fault;
    // Only after the obstacles are known to be inside the grid, because their cells index it
    // directly.
    if (auto fault = FindObstacleUnderCar(puzzle, taken)) return fault;
    for (const GrandmaData& grandma : puzzle.Grandmas) {
        if (auto fault = FindCellFault(puzzle, grandma.PathPoints, "path point")) return fault;
    }
    return {};
}

Fault FindFault(const PuzzlePkg& index) {
    if (index.classicIds.empty()) return "it lists no classic levels";
    if (index.bossIds.empty()) return "it lists no boss levels";
    // Zero is accepted here, as it is for the first boss's index.
    if (index.bossInterval < 0) return "its boss interval is negative";
    if (index.bossBeginIndex < 0) return "its first boss has a negative index";
    return {};
}

}  // namespace LevelValidation
