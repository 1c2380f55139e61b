/*
 * Works out the marks that a driving car steers by, from the level's metrics, its position and its
 * heading. Stop line, joining point and turn all rest on EdgeAhead, which projects the position
 * onto one edge of a rectangle and keeps the other coordinate. The functions hold no state, so a
 * car can ask again at every step.
 */
#include "game/cars/CarRoute.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "game/level/Metrics.h"

using Engine::Rect;
using Engine::Vec3;

namespace CarRoute {
namespace {

/// How far a waiting car's nose reaches beyond the park.
constexpr float NOSE_IN_ROAD = 0.5F;

/// The first cell along one axis. `direction` is -1, 0 or 1.
float CellBehind(float edge, float direction, float lastCell) {
    // The half cell biases the rounding against the direction of travel. Going up, an edge at 3.7
    // gives 3.2 and so cell 3; going down, 3.3 gives 3.8 and so cell 4. With direction 0 it is
    // plain rounding.
    const float cell = std::nearbyint(edge - direction * 0.5F);
    if (direction > 0) return std::min(cell, lastCell);
    return direction < 0 ? std::max(cell, 0.0F) : cell;
}

}  // namespace

Vec3 EdgeAhead(const Rect& rect, Vec3 position, Orientation heading, float inset) {
    switch (heading) {
    case Orientation::North: return {position.x, position.y, rect.YMax() - inset};
    case Orientation::South: return {position.x, position.y, rect.YMin() + inset};
    case Orientation::East: return {rect.XMax() - inset, position.y, position.z};
    case Orientation::West: return {rect.XMin() + inset, position.y, position.z};
    default: return position;
    }
}

Rect GetClosestParkGridPosition(const Metrics& metrics, const Rect& footprint, Orientation heading) {
    const Vec3 origin = metrics.LeftBottom();
    const Vec3 direction = OrientationExtensions::Vector(heading);
    // The last start that still fits: a footprint 3 wide on 10 columns may begin at column 7 at
    // most.
    const float lastColumn = static_cast<float>(metrics.MaxCols()) - footprint.width;
    const float lastRow = static_cast<float>(metrics.MaxRows()) - footprint.height;
    return {origin.x + CellBehind(footprint.x - origin.x, direction.x, lastColumn),
            origin.z + CellBehind(footprint.y - origin.z, direction.z, lastRow), footprint.width, footprint.height};
}

Vec3 StopLine(const Metrics& metrics, Vec3 position, Orientation heading, float length) {
    // A car 4 long gets an inset of 1.5, which puts its centre that far inside the park's edge and
    // its nose 0.5 beyond it.
    return EdgeAhead(metrics.ParkRect(), position, heading, length / 2 - NOSE_IN_ROAD);
}

bool IsPassingPosition(Vec3 from, Vec3 to, Vec3 target) {
    // Tested first because a zero offset to the target has no direction to compare.
    if (Engine::SameVector(from, target)) return true;
    return Engine::SameVector(Engine::Normalized(to - from), Engine::Normalized(target - from)) &&
           glm::distance(from, to) >= glm::distance(from, target);
}

Vec3 JoiningPoint(const Metrics& metrics, Vec3 position, Orientation heading) {
    return EdgeAhead(metrics.RoadCenterRect(), position, heading);
}

bool IsAtTurn(const Metrics& metrics, Vec3 position, Orientation heading, float offset) {
    const Vec3 start = EdgeAhead(metrics.RoadCenterRect(), position, heading, offset);
    switch (heading) {
    // A car on the west centre line, or west of it, fails the first test and drives straight on to
    // the exit.
    case Orientation::North: return position.x > metrics.GetWestBorderPos() && position.z >= start.z;
    case Orientation::South: return position.z <= start.z;
    case Orientation::East: return position.x >= start.x;
    case Orientation::West: return position.x <= start.x;
    default: return false;
    }
}

float DistanceToExit(const Metrics& metrics, Vec3 position) {
    const Vec3 exit = metrics.GetExitPosition();
    // Infinity makes every "less than" test on the distance fail for cars outside the lane.
    return position.x < exit.x ? exit.z - position.z : std::numeric_limits<float>::infinity();
}

std::string ToText(Vec3 position) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}

}  // namespace CarRoute
