#pragma once

#include "engine/core/Math.h"

struct CarData;
struct IVec2;
struct Puzzle;

/// A side of the ring road, in driving order.
enum class RoadSegment { North, East, South, West, NotOnRoad };

/// The geometry of one level's lot, in scene units: one unit a cell, the grid centred on the origin, all at y = 0.
/// Round the grid lies the park, one unit wider on every side, and round the park the ring road.
/// A rectangle's y is the scene's z.
class Metrics {
public:
    /// How far outside the grid's edge a wall piece has its centre.
    static constexpr float WALL_MARGIN = 0.8F;

    explicit Metrics(const Puzzle& puzzle);

    int MaxRows() const { return _maxRows; }
    int MaxCols() const { return _maxCols; }
    static constexpr float RoadWidth() { return 3; }
    /// The grid's south-west corner.
    Engine::Vec3 LeftBottom() const { return _leftBottom; }
    const Engine::Rect& ParkRect() const { return _parkRect; }
    /// The ring road's centre line.
    const Engine::Rect& RoadCenterRect() const { return _roadCenterRect; }
    /// The ground that the camera shows; empty until the camera has been fitted.
    const Engine::Rect& VisibleRect() const { return _visibleRect; }
    void SetVisibleRect(const Engine::Rect& rect) { _visibleRect = rect; }

    static Engine::Vec3 GetParkCenter() { return {0, 0, 0}; }
    bool IsInsidePark(Engine::Vec3 position) const { return _parkRect.Contains({position.x, position.z}); }
    /// The centre of the car's footprint.
    Engine::Vec3 GetCarPosition(const CarData& car) const;
    /// The centre of the cell.
    Engine::Vec3 GetObstaclesPos(IVec2 cell) const;

    Engine::Vec3 GetNorthWallPosition(int column) const;
    Engine::Vec3 GetSouthWallPosition(int column) const;
    Engine::Vec3 GetWestWallPosition(int row) const;
    Engine::Vec3 GetEastWallPosition(int row) const;

    /// The road's centre line on each side.
    float GetEastBorderPos() const { return _roadCenterRect.XMax(); }
    float GetWestBorderPos() const { return _roadCenterRect.XMin(); }
    float GetSouthBorderPos() const { return _roadCenterRect.YMin(); }
    float GetNorthBorderPos() const { return _roadCenterRect.YMax(); }

    /// The road's outer edge on each side.
    float GetWestScenePos() const;
    float GetEastScenePos() const;
    float GetSouthScenePos() const;
    float GetNorthScenePos() const;

    /// North of the park's north-west corner, beyond the road.
    Engine::Vec3 GetExitPosition() const;

    /// A corner belongs to the earlier of its two sides, and the exit lane to the north side.
    RoadSegment GetRoadSegment(Engine::Vec3 position) const;
    /// The corner at which a side ends. The west side has none and gives the largest float in x and z.
    Engine::Vec3 GetRoadEnd(RoadSegment segment) const;
    float GetRoadSegmentLength(RoadSegment segment) const;
    /// How far `ahead` lies before `behind` along the road: -1 if it is on an earlier side, the plain distance on
    /// the same side, and the largest float if either is off the road.
    float GetRoadPointsDistance(Engine::Vec3 ahead, Engine::Vec3 behind) const;

private:
    int _maxRows;
    int _maxCols;
    Engine::Vec3 _leftBottom;
    Engine::Rect _parkRect;
    Engine::Rect _roadCenterRect;
    Engine::Rect _visibleRect;
};
