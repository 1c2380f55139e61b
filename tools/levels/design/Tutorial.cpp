#include "levels/design/Tutorial.h"

namespace Levels {

Level MakeTutorialLevel(int index) {
    using enum CarType;
    using enum Orientation;
    static const std::array<Puzzle, TUTORIAL_LEVELS> LESSONS{
        // One car makes way for another.
        Puzzle{.Width = 6,
               .Height = 7,
               .Cars = {{Car2_4, West, {1, 4}}, {Car2_3, North, {2, 0}}},
               .Wall = {.South = {{0, 6}}, .West = {{0, 3}}, .East = {{0, 7}}}},
        // A car that faces a wall has to reverse.
        Puzzle{.Width = 7,
               .Height = 8,
               .Cars = {{Car2_5, East, {1, 5}}, {Car2_4, North, {1, 0}}, {Car2_3, South, {4, 0}}},
               .Wall = {.South = {{0, 7}}, .West = {{0, 8}}, .East = {{0, 4}}}},
        // A chain: each car frees the next.
        Puzzle{
            .Width = 8,
            .Height = 9,
            .Cars = {{Car2_4, East, {3, 7}}, {Car2_5, North, {5, 1}}, {Car2_4, East, {0, 4}}, {Car2_3, North, {1, 0}}},
            .Wall = {.South = {{0, 8}}, .West = {{0, 9}}, .East = {{0, 3}}}},
    };
    Lot lot = Lot::From(LESSONS.at(index));
    Solution solution = Solve(lot).value();
    return {std::move(lot), std::move(solution)};
}

}  // namespace Levels
