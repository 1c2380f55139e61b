/*
 * Pins down the level rules on hand-made boards small enough to trace on paper. A puzzle becomes a
 * lot, the solver returns its moves in order, and the walkability check replays those moves
 * against the pedestrians' paths. Areas read as x, y, width and height, and walls as a start and
 * an end that is not included.
 */
#include <gtest/gtest.h>

#include "game/level/rules/Fairness.h"
#include "game/level/rules/Solver.h"
#include "levels/design/Tutorial.h"
#include "levels/package/Fingerprint.h"

namespace Levels {
namespace {

using enum CarType;
using enum Orientation;

/// Four cars that block one another, each with a wall behind it. Only the third has room to pull clear.
Puzzle Gridlock() {
    return {.Width = 5,
            .Height = 7,
            .Cars = {{Car2_3, East, {0, 0}}, {Car2_5, North, {3, 0}}, {Car2_3, South, {0, 4}}, {Car2_3, West, {2, 5}}},
            .Wall = {.North = {{0, 2}}, .South = {{3, 5}}, .West = {{0, 2}}, .East = {{5, 7}}}};
}

TEST(Solver, ReversesOutWhenTheFrontIsBlocked) {
    Puzzle puzzle{.Width = 2, .Height = 6, .Cars = {{Car2_3, North, {0, 2}}}, .Wall = {.North = {{1, 2}}}};
    const Solution solution = Solve(puzzle).value();
    ASSERT_EQ(solution.moves.size(), 1U);
    EXPECT_EQ(solution.moves[0].direction, South);
    // The car stands on rows 2 to 4 and backs out across rows 1 and 0, so the swept area starts at
    // row 0 and is 5 high.
    EXPECT_EQ(solution.moves[0].swept, (Area{0, 0, 2, 5}));

    // With the front walled off and a cell behind it taken, the car has no way out.
    puzzle.Obstacles = {{0, 0}};
    EXPECT_FALSE(Solve(puzzle));
}

// The added car has row 7 to itself and leaves first. Then comes the shunt, which has a resting
// place, so five exits and one shunt make six moves.
TEST(Solver, ShuntsOnlyWhenNoCarCanLeave) {
    Puzzle puzzle = Gridlock();
    puzzle.Height = 9;
    puzzle.Cars.push_back({Car2_3, East, {0, 7}});
    const Solution solution = Solve(puzzle).value();
    EXPECT_EQ(solution.shunts, 1);
    ASSERT_EQ(solution.moves.size(), 6U);
    EXPECT_EQ(solution.moves[0].car, 4);
    EXPECT_TRUE(solution.moves[1].rest);
    EXPECT_FALSE(Solve(Lot::From(puzzle), {.shunts = 0}));
}

// The car starts on rows 4 to 6 and comes to rest on rows 2 to 4. Row 1, where it meets the first
// car, still counts as swept.
TEST(Solver, AShuntEndsOnTheLastFreeCellAndSweepsOneMore) {
    const Move shunt = Solve(Gridlock()).value().moves[0];
    EXPECT_EQ(shunt.car, 2);
    EXPECT_EQ(shunt.direction, South);
    EXPECT_EQ(shunt.rest, (Area{0, 2, 2, 3}));
    EXPECT_EQ(shunt.swept, (Area{0, 1, 2, 6}));
}

TEST(Fairness, APedestrianNeedsAFreePathAndRoomToStand) {
    const auto isWalkable = [](Puzzle puzzle, std::vector<GrandmaData> walkers) {
        puzzle.Grandmas = std::move(walkers);
        return IsWalkable(Lot::From(puzzle), Solve(puzzle).value());
    };
    // The car drives north and sweeps columns 0 and 1, which leaves columns 2 to 5 of the crossing
    // path to stand on.
    const Puzzle lane{.Width = 6, .Height = 9, .Cars = {{Car2_3, North, {0, 0}}}, .Wall = {.South = {{0, 6}}}};
    const GrandmaData across{{{0, 4}, {5, 4}}};
    EXPECT_TRUE(isWalkable(lane, {across}));
    EXPECT_FALSE(isWalkable(lane, {across, {{{0, 7}, {5, 7}}}})) << "one move sweeps two paths";
    EXPECT_FALSE(isWalkable(lane, {{{{1, 3}, {1, 8}}}})) << "all of the path is swept";
    EXPECT_FALSE(isWalkable(lane, {{{{0, 1}, {5, 1}}}})) << "through a car";
    EXPECT_FALSE(isWalkable(lane, {{{{3, 3}, {5, 5}}}})) << "diagonal";
    EXPECT_FALSE(isWalkable(Gridlock(), {{{{1, 3}, {2, 3}, {2, 4}}}})) << "a shunt ends on it";
}

// The car uses columns 1 and 2. A wall from column 4 leaves column 3 free beside it; a wall from
// column 3 does not, though the car still gets out.
TEST(Fairness, TheTutorialsHandNeedsWiderLanes) {
    Puzzle puzzle{.Width = 6, .Height = 4, .Cars = {{Car2_3, North, {1, 0}}}, .Wall = {.South = {{0, 6}}}};
    puzzle.Wall.North = {{4, 6}};
    EXPECT_TRUE(SuitsTutorialHand(Lot::From(puzzle)));
    puzzle.Wall.North = {{3, 6}};
    EXPECT_TRUE(Solve(puzzle));
    EXPECT_FALSE(SuitsTutorialHand(Lot::From(puzzle)));
}

TEST(Fingerprint, SeesThroughTurningAndMirroring) {
    const auto of = [](int width, int height, std::vector<CarData> cars) {
        return Fingerprint(Lot::From({.Width = width, .Height = height, .Cars = std::move(cars)}));
    };
    const std::string original = of(6, 8, {{Car2_3, North, {0, 0}}, {Car2_4, East, {1, 5}}});
    // Mirrored left to right, with the cars listed in the other order: the first car's x becomes 6
    // - 0 - 2 = 4.
    EXPECT_EQ(of(6, 8, {{Car2_4, West, {1, 5}}, {Car2_3, North, {4, 0}}}), original);
    // A quarter turn clockwise: the second car's y becomes 6 - 1 - 4 = 1.
    EXPECT_EQ(of(8, 6, {{Car2_3, East, {0, 4}}, {Car2_4, South, {5, 1}}}), original);
    EXPECT_NE(of(6, 8, {{Car2_3, North, {0, 0}}, {Car2_4, East, {2, 5}}}), original);
}

}  // namespace
}  // namespace Levels
