/*
 * Checks that a car caught between cells moves back, against its heading, to a whole cell and
 * stays inside the lot grid.
 */
#include <gtest/gtest.h>

#include "game/cars/CarRoute.h"
#include "game/level/Metrics.h"
#include "game/level/Puzzle.h"

using enum Orientation;

namespace {

TEST(CarRouteTest, ACarFallsBackToTheWholeCellsBehindItWithinTheGrid) {
    const Metrics metrics(Puzzle{.Width = 10, .Height = 10});
    const struct {
        Orientation heading;
        float edge;
        float cell;
    } cases[] = {
        {North, 4.3F, 4}, {North, 4.9F, 4},  {North, 5, 4},   {North, 4, 4},   {North, 8.2F, 7},
        {South, 4.3F, 5}, {South, -1.2F, 0}, {East, 2.6F, 2}, {East, 8.4F, 7}, {West, 2.6F, 3},
    };
    for (const auto& [heading, edge, cell] : cases) {
        const bool isVertical = OrientationExtensions::IsVertical(heading);
        // Subtracting 5 turns cells into world units, as the 10 by 10 lot is centred on the
        // origin. North from 8.2 gives 7, not 8, because a car 3 long has to end by 10.
        const auto footprint = [&](float along, float across) {
            return isVertical ? Engine::Rect{across - 5, along - 5, 2, 3} : Engine::Rect{along - 5, across - 5, 3, 2};
        };
        EXPECT_EQ(CarRoute::GetClosestParkGridPosition(metrics, footprint(edge, 2.9999F), heading), footprint(cell, 3))
            << ToString(heading) << " from " << edge;
    }
}

}  // namespace
