/*
 * Turns a level's rows and columns into scene positions and measures the ring road round them. The
 * constructor grows the grid into the park and the park into the road's centre line; the road
 * functions then work from these rectangles. On 10 columns and 8 rows the grid starts at (-5, -4),
 * the park spans -6 to 6 by -5 to 5, and the centre line -7.5 to 7.5 by -6.5 to 6.5.
 */
#include "game/level/Metrics.h"

#include <limits>

#include "game/level/Puzzle.h"

using Engine::Rect;
using Engine::Vec3;

namespace {

constexpr float PARK_MARGIN = 1;
constexpr float EXIT_BEYOND_ROAD = 3;
constexpr float HALF_CELL = 0.5F;
constexpr float FAR_AWAY = std::numeric_limits<float>::max();

float Units(int cells) {
    return static_cast<float>(cells);
}

Rect Grown(const Rect& rect, float margin) {
    // The margin counts twice in width and height because the corner moves out as well.
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

}  // namespace

Metrics::Metrics(const Puzzle& puzzle)
    : _maxRows(puzzle.Height),
      _maxCols(puzzle.Width),
      _leftBottom(-Units(_maxCols) / 2, 0, -Units(_maxRows) / 2),
      _parkRect(Grown({_leftBottom.x, _leftBottom.z, Units(_maxCols), Units(_maxRows)}, PARK_MARGIN)),
      _roadCenterRect(Grown(_parkRect, RoadWidth() / 2)) {}

Vec3 Metrics::GetCarPosition(const CarData& car) const {
    // The footprint already allows for the facing. On 10 by 8, a north-facing Car2_3 at cell (4,0)
    // has its centre at x = -5 + 4 + 1 = 0 and z = -4 + 0 + 1.5 = -2.5.
    const IVec2 size = car.Footprint();
    return {_leftBottom.x + Units(car.Position.X) + Units(size.X) / 2, 0,
            _leftBottom.z + Units(car.Position.Y) + Units(size.Y) / 2};
}

Vec3 Metrics::GetObstaclesPos(IVec2 cell) const {
    return {_leftBottom.x + Units(cell.X) + HALF_CELL, 0, _leftBottom.z + Units(cell.Y) + HALF_CELL};
}

Vec3 Metrics::GetNorthWallPosition(int column) const {
    return {_leftBottom.x + Units(column) + HALF_CELL, 0, _leftBottom.z + Units(_maxRows) + WALL_MARGIN};
}

Vec3 Metrics::GetSouthWallPosition(int column) const {
    return {_leftBottom.x + Units(column) + HALF_CELL, 0, _leftBottom.z - WALL_MARGIN};
}

Vec3 Metrics::GetWestWallPosition(int row) const {
    return {_leftBottom.x - WALL_MARGIN, 0, _leftBottom.z + Units(row) + HALF_CELL};
}

Vec3 Metrics::GetEastWallPosition(int row) const {
    return {_leftBottom.x + Units(_maxCols) + WALL_MARGIN, 0, _leftBottom.z + Units(row) + HALF_CELL};
}

float Metrics::GetWestScenePos() const {
    return _leftBottom.x - RoadWidth() - PARK_MARGIN;
}

float Metrics::GetEastScenePos() const {
    return _leftBottom.x + Units(_maxCols) + RoadWidth() + PARK_MARGIN;
}

float Metrics::GetSouthScenePos() const {
    return _leftBottom.z - RoadWidth() - PARK_MARGIN;
}

float Metrics::GetNorthScenePos() const {
    return _leftBottom.z + Units(_maxRows) + RoadWidth() + PARK_MARGIN;
}

Vec3 Metrics::GetExitPosition() const {
    // With x on the park's west edge, the lane to the exit is whatever lies west of this point.
    return {_leftBottom.x - PARK_MARGIN, 0,
            _leftBottom.z + Units(_maxRows) + PARK_MARGIN + RoadWidth() + EXIT_BEYOND_ROAD};
}

RoadSegment Metrics::GetRoadSegment(Vec3 position) const {
    // The order of the tests settles the corners: the north-west one and the exit lane also lie to
    // the west but are caught here.
    if (position.z > _parkRect.YMax()) return RoadSegment::North;
    if (position.x > _parkRect.XMax()) return RoadSegment::East;
    if (position.z < _parkRect.YMin()) return RoadSegment::South;
    if (position.x < _parkRect.XMin()) return RoadSegment::West;
    return RoadSegment::NotOnRoad;
}

Vec3 Metrics::GetRoadEnd(RoadSegment segment) const {
    switch (segment) {
    case RoadSegment::North: return {_roadCenterRect.XMax(), 0, _roadCenterRect.YMax()};
    case RoadSegment::East: return {_roadCenterRect.XMax(), 0, _roadCenterRect.YMin()};
    case RoadSegment::South: return {_roadCenterRect.XMin(), 0, _roadCenterRect.YMin()};
    default: return {FAR_AWAY, 0, FAR_AWAY};
    }
}

float Metrics::GetRoadSegmentLength(RoadSegment segment) const {
    switch (segment) {
    case RoadSegment::North:
    case RoadSegment::South: return _roadCenterRect.width;
    case RoadSegment::East:
    case RoadSegment::West: return _roadCenterRect.height;
    default: return 0;
    }
}

float Metrics::GetRoadPointsDistance(Vec3 ahead, Vec3 behind) const {
    const RoadSegment aheadSide = GetRoadSegment(ahead);
    const RoadSegment behindSide = GetRoadSegment(behind);
    // NotOnRoad must be ruled out before the sides are compared and counted as numbers, because it
    // follows West in the enum.
    if (aheadSide == RoadSegment::NotOnRoad || behindSide == RoadSegment::NotOnRoad) return FAR_AWAY;
    if (aheadSide < behindSide) return -1;
    if (aheadSide == behindSide) return glm::distance(ahead, behind);

    const auto first = static_cast<int>(behindSide);
    const auto last = static_cast<int>(aheadSide);
    // Sums the rest of the side behind, the whole sides between and the start of the side ahead.
    // On 10 by 8, from (0, 6.5) in the north to (0, -6.5) in the south, that is 7.5 + 13 + 7.5 =
    // 28, and two corners take off 3 to leave 25.
    float distance = glm::distance(GetRoadEnd(behindSide), behind);
    for (int side = first + 1; side < last; ++side) {
        distance += GetRoadSegmentLength(static_cast<RoadSegment>(side));
    }
    // The side before the last is South at most, so GetRoadEnd gives a real corner here and not
    // its far-away value.
    distance += glm::distance(ahead, GetRoadEnd(static_cast<RoadSegment>(last - 1)));
    // Cars cut each corner by about half the road's width.
    return distance - RoadWidth() / 2 * Units(last - first);
}
