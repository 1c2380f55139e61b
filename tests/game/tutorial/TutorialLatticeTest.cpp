/*
 * Checks which way the tutorial suggests moving a car: along its own axis, north or west first,
 * then the opposite way, and Unknown if both are blocked.
 */
#include <gtest/gtest.h>

#include "game/level/Puzzle.h"
#include "game/tutorial/TutorialLattice.h"

using enum Orientation;

namespace {

TEST(TutorialLatticeTest, PrefersNorthAndWestAndIsBlockedByWhatIsNearTheLane) {
    // The car covers x 3 to 4. A wall on column 4 blocks it, and so does a car on columns 1 to 2,
    // which only borders the lane. Its heading, south, does not affect the choice.
    const CarData upright{CarType::Car2_3, South, {3, 3}};
    const CarData across{CarType::Car2_3, East, {3, 3}};
    const struct {
        const char* what;
        Puzzle lot;
        Orientation way;
    } cases[] = {
        {"free", {.Cars = {upright}}, North},
        {"free across", {.Cars = {across}}, West},
        {"north wall", {.Cars = {upright}, .Wall = {.North = {{4, 5}}}}, South},
        {"west wall", {.Cars = {across}, .Wall = {.West = {{3, 4}}}}, East},
        {"both walls", {.Cars = {across}, .Wall = {.West = {{3, 4}}, .East = {{4, 5}}}}, Unknown},
        {"obstacle and wall", {.Cars = {upright}, .Wall = {.South = {{0, 4}}}, .Obstacles = {{3, 8}}}, Unknown},
        {"a car beside the lane", {.Cars = {upright, {CarType::Car2_3, North, {1, 7}}}}, South},
    };
    for (auto [what, lot, way] : cases) {
        lot.Width = 10;
        lot.Height = 10;
        EXPECT_EQ(TutorialLattice(lot).GetMoveOritention(lot.Cars[0]), way) << what;
    }
}

}  // namespace
