#pragma once

#include <vector>

#include "game/level/rules/Lot.h"

namespace Levels {

enum class Symmetry { None, HalfTurn, LeftRight, BothMirrors };

/// A mirroring of a lot in neither, one or both of its middle lines.
struct Flip {
    bool x = false;
    bool y = false;

    bool Reverses(Axis axis) const { return axis == Axis::X ? x : y; }

    Area Apply(const Lot& lot, Area area) const {
        if (x) area.x = lot.width - area.End(Axis::X);
        if (y) area.y = lot.height - area.End(Axis::Y);
        return area;
    }

    Car Apply(const Lot& lot, const Car& car) const {
        const Area cells = Apply(lot, car.Cells());
        return {car.axis, cells.Start(Across(car.axis)), cells.Start(car.axis), car.length,
                Reverses(car.axis) ? Opposite(car.facing) : car.facing};
    }
};

/// The flips that leave a lot of that symmetry as it is. The first does nothing.
inline std::vector<Flip> Flips(Symmetry symmetry) {
    switch (symmetry) {
    case Symmetry::HalfTurn: return {{false, false}, {true, true}};
    case Symmetry::LeftRight: return {{false, false}, {true, false}};
    case Symmetry::BothMirrors: return {{false, false}, {true, false}, {false, true}, {true, true}};
    default: return {{false, false}};
    }
}

}  // namespace Levels
