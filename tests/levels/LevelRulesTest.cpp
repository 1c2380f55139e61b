/*
 * Checks the rules that a playable level must keep, from free ways out and footpaths to a solver's
 * proof that it can be won. One sound level is spoiled in a different way for each case, and the
 * text of the first broken rule is compared.
 */
#include <gmock/gmock.h>

#include "game/level/rules/LevelRules.h"

namespace Levels {
namespace {

using enum CarType;
using enum Orientation;
using testing::HasSubstr;
using testing::Optional;

/// One car reverses out south, another drives out east, and a pedestrian crosses the first one's lane.
Puzzle Sound() {
    // The south side is walled over its full width, so the first car can only leave northwards
    // along x 0 to 1, across the footpath in row 4. The cases below depend on this.
    return {.Width = 6,
            .Height = 9,
            .Cars = {{Car2_3, North, {0, 0}}, {Car2_4, East, {2, 6}}},
            .Wall = {.South = {{0, 6}}},
            .Grandmas = {{{{0, 4}, {5, 4}}}}};
}

/// Four cars in a ring, bumper to bumper, each walled in behind: nothing can move.
Puzzle TightRing() {
    // Each car's nose touches the next car and not a wall, so no single car counts as fenced in.
    // Only the search for a solution finds the deadlock.
    return {.Width = 7,
            .Height = 7,
            .Cars = {{Car2_5, East, {0, 5}}, {Car2_5, South, {5, 2}}, {Car2_5, West, {2, 0}}, {Car2_5, North, {0, 0}}},
            .Wall = {.North = {{5, 7}}, .South = {{0, 2}}, .West = {{5, 7}}, .East = {{0, 2}}}};
}

TEST(LevelRules, ASoundLevelIsProvenWithItsSolution) {
    Solution proof;
    EXPECT_EQ(FindBrokenRule(Sound(), &proof), std::nullopt);
    // One move for each of the two cars.
    EXPECT_EQ(proof.moves.size(), 2U);
    // The proof is optional and may be left out.
    EXPECT_EQ(FindBrokenRule(Sound()), std::nullopt);
}

TEST(LevelRules, NameTheFirstRuleThatALevelBreaks) {
    const std::pair<void (*)(Puzzle&), const char*> cases[] = {
        {[](Puzzle& p) { p.Obstacles = {IVec2{}}; }, "obstacle (0,0) stands under a car"},
        {[](Puzzle& p) { p.Width = Grid::MAX_SIDE + 1; }, "more than the solver can take"},
        {[](Puzzle& p) {
             p.Wall = {.North = {{0, 6}}, .South = {{0, 6}}, .West = {{0, 9}}, .East = {{0, 9}}};
         },
         "car [Car2_3, North, (0,0)] is fenced in"},
        {[](Puzzle& p) {
             // One cell at the far end of the lane is enough, as the wall already closes the other
             // end.
             p.Obstacles = {{1, 8}};
         },
         "car [Car2_3, North, (0,0)] is fenced in"},
        {[](Puzzle& p) { p.Grandmas.resize(3, p.Grandmas[0]); }, "it has 3 pedestrians"},
        {[](Puzzle& p) {
             p.Grandmas[0].PathPoints = {{3, 4}};
         },
         "footpath"},
        {[](Puzzle& p) {
             // This path would be diagonal; the next one is straight but ends at (0,1), under the
             // first car.
             p.Grandmas[0].PathPoints[1] = {5, 5};
         },
         "footpath"},
        {[](Puzzle& p) {
             p.Grandmas[0].PathPoints[1] = {0, 1};
         },
         "footpath"},
        {[](Puzzle& p) {
             // Cut to two cells, the path lies wholly in the first car's lane, so the pedestrian
             // never leaves it.
             p.Grandmas[0].PathPoints[1] = {1, 4};
         },
         "puts a pedestrian at risk"},
        {[](Puzzle& p) { p = TightRing(); }, "the solver cannot win it"},
    };
    for (const auto& [spoil, fault] : cases) {
        Puzzle puzzle = Sound();
        spoil(puzzle);
        EXPECT_THAT(FindBrokenRule(puzzle), Optional(HasSubstr(fault))) << fault;
    }
}

}  // namespace
}  // namespace Levels
