#pragma once

#include "levels/design/Symmetry.h"

namespace Levels {

/// A lot to draw on with cars. Whatever is parked gets its mirror images; what does not fit is left out.
class Pattern {
public:
    Pattern(int width, int height, Symmetry symmetry) : _lot{.width = width, .height = height}, _symmetry(symmetry) {}

    const Lot& Drawn() const { return _lot; }
    Symmetry GetSymmetry() const { return _symmetry; }
    Area Bounds() const { return _lot.Bounds(); }

    void Park(const Car& car);
    void PutObstacle(const Area& cells);
    /// Fills the area with queues that run along the axis, of cars as near to that length as fill them exactly.
    void ParkBlock(const Area& area, Axis axis, Way facing, int length);
    /// A ring of queues, `thickness` cells across, that go clockwise round the inside of the area's edge.
    void ParkRing(const Area& area, int thickness, int length);

private:
    Lot _lot;
    Grid _taken;
    Symmetry _symmetry;
};

}  // namespace Levels
