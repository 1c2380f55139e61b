#pragma once

#include <vector>

#include "game/level/Puzzle.h"
#include "game/level/rules/Car.h"

namespace Levels {

/// A level in the form that is quick to solve and to change.
struct Lot {
    int width = 0;
    int height = 0;
    std::vector<Car> cars;
    Grid fixed;  ///< Obstacles inside the lot and wall pieces on its border.
    std::vector<GrandmaData> walkers;

    /// Throws `std::invalid_argument` for a level that is invalid or larger than `Grid::MAX_SIDE`.
    static Lot From(const Puzzle& puzzle);
    Puzzle ToPuzzle() const;

    Area Bounds() const { return {0, 0, width, height}; }
    int Size(Axis axis) const { return Bounds().Size(axis); }
    /// The border cells that stop traffic going that way along `count` rows or columns from `first` on.
    Area Border(Axis axis, Way way, int first, int count) const {
        return Area::Along(axis, way == Way::Up ? Size(axis) : -1, 1, first, count);
    }
    /// From the car to the lot's edge.
    Area WayOut(const Car& car, Way way) const {
        return way == Way::Up ? Area::Along(car.axis, car.End(), Size(car.axis) - car.End(), car.lane, Car::WIDTH)
                              : Area::Along(car.axis, 0, car.start, car.lane, Car::WIDTH);
    }

    /// All that stops a car.
    Grid Taken() const;
    /// That and the pedestrians' paths: where nothing more may be put.
    Grid Reserved() const;
    /// The share of the cells that cars stand on, rounded down.
    int CoverPercent() const;
    /// How many cars can leave at the first move.
    int FreeCars() const;
};

/// The straight stretches of a path that runs along the axes. Neighbours share their corner cell.
std::vector<Area> Legs(const GrandmaData& walker);

}  // namespace Levels
