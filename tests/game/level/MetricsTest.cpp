/*
 * Checks how cells, walls and road points map to world coordinates, and how directions are read
 * back from vectors. The geometry tests share one constant lot of 6 by 8 cells, centred on the
 * origin, so cell (0,0) starts at x = -3 and z = -4. Most results are compared exactly, as these
 * sizes give simple fractions.
 */
#include <limits>

#include <gtest/gtest.h>

#include "game/level/Metrics.h"
#include "game/level/Puzzle.h"

namespace {

using Engine::Rect;
using Engine::Vec3;
using Engine::Vec4;

const Metrics LOT(Puzzle{.Width = 6, .Height = 8});

TEST(Metrics, CentresTheLotOnTheOrigin) {
    EXPECT_EQ(LOT.LeftBottom(), Vec3(-3, 0, -4));
    // The park reaches one unit beyond the cells on each side, and the middle of the road runs 1.5
    // units further out: -3, -4, -5.5 along x.
    EXPECT_EQ(LOT.ParkRect(), (Rect{-4, -5, 8, 10}));
    EXPECT_EQ(LOT.RoadCenterRect(), (Rect{-5.5F, -6.5F, 11, 13}));
    EXPECT_EQ(LOT.GetExitPosition(), Vec3(-4, 0, 11));
    EXPECT_EQ(Vec4(LOT.GetWestScenePos(), LOT.GetEastScenePos(), LOT.GetSouthScenePos(), LOT.GetNorthScenePos()),
              Vec4(-7, 7, -8, 8));
    // The lower edges belong to the park but the upper ones do not, so x = -4 is inside and x = 4
    // is outside.
    EXPECT_TRUE(LOT.IsInsidePark({-4, 0, -5}));
    EXPECT_FALSE(LOT.IsInsidePark({4, 0, 0}));
}

TEST(Metrics, PlacesCarsObstaclesAndWalls) {
    // A heading along x swaps length and width. Facing east, the centre is (1 + 2 - 3, 2 + 1 - 4)
    // = (0,-1); facing north it is (1 + 1 - 3, 2 + 2 - 4) = (-1,0).
    EXPECT_EQ(LOT.GetCarPosition({CarType::Car2_4, Orientation::East, {1, 2}}), Vec3(0, 0, -1));
    EXPECT_EQ(LOT.GetCarPosition({CarType::Car2_4, Orientation::North, {1, 2}}), Vec3(-1, 0, 0));
    EXPECT_EQ(LOT.GetObstaclesPos({5, 7}), Vec3(2.5F, 0, 3.5F));
    EXPECT_EQ(LOT.GetNorthWallPosition(2), Vec3(-0.5F, 0, 4.8F));
    EXPECT_EQ(LOT.GetSouthWallPosition(2), Vec3(-0.5F, 0, -4.8F));
    EXPECT_EQ(LOT.GetWestWallPosition(3), Vec3(-3.8F, 0, -0.5F));
    EXPECT_EQ(LOT.GetEastWallPosition(3), Vec3(3.8F, 0, -0.5F));
}

TEST(Metrics, GivesACornerToItsEarlierSide) {
    using enum RoadSegment;
    // Sides are tried in the order north, east, south, west, so the corner at (5.5,-6) counts as
    // east although it also lies on the south side.
    const std::pair<Vec3, RoadSegment> cases[] = {{{0, 0, 6.5F}, North},  {{5.5F, 0, 0}, East},  {{-5.5F, 0, 8}, North},
                                                  {{5.5F, 0, -6}, East},  {{-5, 0, -6}, South},  {{-5, 0, 0}, West},
                                                  {{0, 0, 0}, NotOnRoad}, {{4, 0, 0}, NotOnRoad}};
    for (const auto& [point, side] : cases) {
        EXPECT_EQ(LOT.GetRoadSegment(point), side) << point.x << ", " << point.z;
    }
}

TEST(Metrics, MeasuresAlongTheRoad) {
    const Vec3 north{0, 0, 6.5F};
    const Vec3 east{5.5F, 0, 0};
    // The way leads up 6.5 and left 5.5, less 1.5 for the rounded corner, which makes 10.5. From
    // the west side it passes three corners, hence the 4.5 below.
    EXPECT_EQ(LOT.GetRoadPointsDistance(east, north), 10.5F);
    // North is the last side of the way round, so the east side is not ahead of it and the answer
    // is -1. A point off the road gives the largest float instead.
    EXPECT_EQ(LOT.GetRoadPointsDistance(north, east), -1);
    EXPECT_EQ(LOT.GetRoadPointsDistance(north, {2, 0, 6.5F}), 2);
    EXPECT_EQ(LOT.GetRoadPointsDistance({-5.5F, 0, 0}, north), 5.5F + 13 + 11 + 6.5F - 4.5F);
    EXPECT_EQ(LOT.GetRoadPointsDistance(north, {0, 0, 0}), std::numeric_limits<float>::max());
}

TEST(Orientation, IsFoundOnlyAlongAnAxis) {
    using OrientationExtensions::GetOrientation;
    for (const auto way : {Orientation::North, Orientation::South, Orientation::East, Orientation::West}) {
        EXPECT_EQ(GetOrientation(OrientationExtensions::Vector(way) * 20.0F), way);
        // Turning a vector by a quaternion can leave tiny remainders on the other axes, which must
        // not make the result Unknown.
        EXPECT_EQ(GetOrientation(Engine::FromEuler(CarExtensions::CarRotation(way)) * Engine::FORWARD), way);
    }
    EXPECT_EQ(GetOrientation({0, 0, 0}), Orientation::Unknown);
    EXPECT_EQ(GetOrientation({1, 0, 1}), Orientation::Unknown);
}

}  // namespace
