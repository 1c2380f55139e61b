/*
 * Turns a puzzle record into a `Lot` and back, and works out what a lot's cells are taken by.
 * Walls and obstacles go into one grid, `fixed`, and are told apart again only by place: walls lie
 * on the border, obstacles inside. Both directions go through the table `SIDES`, so a wall is read
 * back from the same border cells that it was written to.
 */
#include "game/level/rules/Lot.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "game/level/LevelValidation.h"

namespace Levels {
namespace {

// Ties a wall list of the record to the traffic that it stops: the north wall stops cars that
// drive up along Y.
struct Side {
    std::vector<WallSegment> WallData::*segments;
    Axis axis;
    Way way;
};

constexpr std::array SIDES{Side{&WallData::North, Axis::Y, Way::Up}, Side{&WallData::South, Axis::Y, Way::Down},
                           Side{&WallData::West, Axis::X, Way::Down}, Side{&WallData::East, Axis::X, Way::Up}};

// Splits a position into the lane, which stays the same for good, and the start, which moves. A
// vertical car at (3, 2) that is 4 cells tall gets lane 3, start 2 and length 4.
Car ToCar(const CarData& data) {
    const IVec2 size = data.Footprint();
    const Area cells{data.Position.X, data.Position.Y, size.X, size.Y};
    const Axis axis = OrientationExtensions::IsVertical(data.Orientaion) ? Axis::Y : Axis::X;
    const Way facing = data.Orientaion == ToOrientation(axis, Way::Up) ? Way::Up : Way::Down;
    return {axis, cells.Start(Across(axis)), cells.Start(axis), cells.Size(axis), facing};
}

// Relies on the values of `CarType` rising by one with each cell of length: a car of `MIN_LENGTH`
// gets value 0, one a cell longer gets 1.
CarData ToCarData(const Car& car) {
    const Area cells = car.Cells();
    return {
        static_cast<CarType>(car.length - Car::MIN_LENGTH), ToOrientation(car.axis, car.facing), {cells.x, cells.y}};
}

// Joins neighbouring border cells into segments whose `End` is one past the last cell: cells 0, 1
// and 3 give {0, 2} and {3, 4}. Segments that touched in the record therefore come back as one.
std::vector<WallSegment> WallsOn(const Lot& lot, const Side& side) {
    std::vector<WallSegment> segments;
    for (int i = 0; i < lot.Size(Across(side.axis)); ++i) {
        if (!lot.fixed.Touches(lot.Border(side.axis, side.way, i, 1))) continue;
        if (segments.empty() || segments.back().End != i) segments.push_back({i, i});
        ++segments.back().End;
    }
    return segments;
}

}  // namespace

Lot Lot::From(const Puzzle& puzzle) {
    if (const auto fault = LevelValidation::FindFault(puzzle)) throw std::invalid_argument("invalid level: " + *fault);
    if (std::max(puzzle.Width, puzzle.Height) > Grid::MAX_SIDE) throw std::invalid_argument("the lot is too large");

    Lot lot{.width = puzzle.Width, .height = puzzle.Height, .walkers = puzzle.Grandmas};
    std::ranges::transform(puzzle.Cars, std::back_inserter(lot.cars), ToCar);
    for (const IVec2 cell : puzzle.Obstacles) {
        lot.fixed.Add({cell.X, cell.Y, 1, 1});
    }
    for (const Side& side : SIDES) {
        for (const auto [start, end] : puzzle.Wall.*side.segments) {
            lot.fixed.Add(lot.Border(side.axis, side.way, start, end - start));
        }
    }
    return lot;
}

Puzzle Lot::ToPuzzle() const {
    Puzzle puzzle{.Width = width, .Height = height, .Grandmas = walkers};
    std::ranges::transform(cars, std::back_inserter(puzzle.Cars), ToCarData);
    for (const Side& side : SIDES) {
        puzzle.Wall.*side.segments = WallsOn(*this, side);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The loops stay inside the lot, so walls, at -1 or at the size, are not taken for
            // obstacles.
            if (fixed.Has(x, y)) puzzle.Obstacles.push_back({x, y});
        }
    }
    return puzzle;
}

Grid Lot::Taken() const {
    Grid taken = fixed;
    for (const Car& car : cars) {
        taken.Add(car.Cells());
    }
    return taken;
}

Grid Lot::Reserved() const {
    Grid reserved = Taken();
    for (const GrandmaData& walker : walkers) {
        for (const Area& leg : Legs(walker)) {
            reserved.Add(leg);
        }
    }
    return reserved;
}

int Lot::CoverPercent() const {
    int covered = 0;
    for (const Car& car : cars) {
        covered += car.Cells().Cells();
    }
    // Multiplied first, as the division drops the fraction: 7 of 36 cells give 700 / 36 = 19,
    // where 7 / 36 would give 0.
    return covered * 100 / Bounds().Cells();
}

int Lot::FreeCars() const {
    // One grid with all cars in place serves every test, so a car that is freed only by another's
    // leaving does not count.
    const Grid taken = Taken();
    return static_cast<int>(std::ranges::count_if(cars, [&](const Car& car) { return car.CanLeave(taken); }));
}

// Both end cells belong to a leg, hence the + 1: from (2, 5) to (2, 1) is the area at (2, 1), 1
// wide and 5 high. A path of fewer than two points has no legs.
std::vector<Area> Legs(const GrandmaData& walker) {
    std::vector<Area> legs;
    for (size_t i = 1; i < walker.PathPoints.size(); ++i) {
        const IVec2 from = walker.PathPoints[i - 1];
        const IVec2 to = walker.PathPoints[i];
        legs.push_back(
            {std::min(from.X, to.X), std::min(from.Y, to.Y), std::abs(to.X - from.X) + 1, std::abs(to.Y - from.Y) + 1});
    }
    return legs;
}

}  // namespace Levels
