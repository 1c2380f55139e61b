/*
 * Checks how an overall level position is split between the classic and the boss list, what is
 * served once a list has run out, and which indexes are valid. The lists hold ids, and positions
 * are counted from 0.
 */
#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/level/LevelValidation.h"
#include "game/level/PuzzlePkg.h"

namespace {

TEST(PuzzlePkg, BossesTakeTurnsWithClassicLevels) {
    // A boss comes at 19 and then after every 5 classic levels, so the next is at 19 + 6 = 25.
    // Position 26 has two bosses before it and is therefore classic level 24.
    PuzzlePkg index{.bossBeginIndex = 19, .bossInterval = 5};
    for (const PuzzleIndex expected : {PuzzleIndex{false, 0, 0},
                                       {false, 18, 18},
                                       {true, 0, 19},
                                       {false, 19, 20},
                                       {false, 23, 24},
                                       {true, 1, 25},
                                       {false, 24, 26}}) {
        EXPECT_EQ(index.GetPuzzleIndex(expected.GlobalIndex), expected);
    }
    // With no classic levels between them, every position from 19 on is a boss: 22 - 19 = 3.
    index.bossInterval = 0;
    EXPECT_EQ(index.GetPuzzleIndex(22), (PuzzleIndex{true, 3, 22}));
    // Adding 1 to this interval would overflow 32 bits. Only the boss at 19 comes before 22, which
    // leaves classic level 21.
    index.bossInterval = INT32_MAX;
    EXPECT_EQ(index.GetPuzzleIndex(22), (PuzzleIndex{false, 21, 22}));
}

TEST(PuzzlePkg, DrawsLevelsBeyondTheEndFromTheTailOfALongList) {
    struct Case {
        bool boss;
        int count;
        int lowest;
        int highest;
    };
    Engine::Random::Seed(1);
    // A long list draws from its tail but spares the very end: 5000 to 5899 of 6000 classic ids,
    // 900 to 989 of 1000 boss ids. Shorter lists draw from their whole length.
    for (const Case each : {Case{false, 300, 0, 299},
                            {false, 6000, 5000, 5899},
                            {false, 5100, 0, 5099},
                            {true, 999, 0, 998},
                            {true, 1000, 900, 989}}) {
        PuzzlePkg index;
        std::vector<int>& ids = each.boss ? index.bossIds : index.classicIds;
        ids.resize(each.count);
        // Each id equals its own position, so a drawn id shows directly where it was taken from.
        std::iota(ids.begin(), ids.end(), 0);
        const auto idAt = [&](int position) {
            return each.boss ? index.GetBossId(position) : index.GetClassicId(position);
        };
        std::set<int> drawn;
        // So many draws make it practically certain that both ends of the range turn up; the
        // largest range has 5100 ids.
        for (int i = 0; i < 100'000; ++i) {
            drawn.insert(idAt(each.count));
        }
        // The last real position is still looked up directly; drawing starts one past it.
        EXPECT_EQ(idAt(each.count - 1), each.count - 1);
        EXPECT_EQ(*drawn.begin(), each.lowest) << each.count;
        EXPECT_EQ(*drawn.rbegin(), each.highest) << each.count;
    }
}

TEST(PuzzlePkg, NeedsBothListsAndNoNegativeNumber) {
    // Zero is allowed for both numbers, while an empty list or a negative number is a fault.
    EXPECT_FALSE(LevelValidation::FindFault(PuzzlePkg{{1}, {2}, 0, 0}));
    for (const PuzzlePkg& index :
         {PuzzlePkg{{}, {2}, 19, 5}, {{1}, {}, 19, 5}, {{1}, {2}, 19, -1}, {{1}, {2}, -1, 5}}) {
        EXPECT_TRUE(LevelValidation::FindFault(index));
    }
}

}  // namespace
