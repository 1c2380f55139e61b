/*
 * Checks that a comma-separated list holds a number only where a whole entry equals it, while
 * malformed or oversized entries are passed over.
 */
#include <gtest/gtest.h>

#include "game/board/RateInterval.h"

namespace {

TEST(RateIntervalTest, FindsWholeNumbersAndPassesOverTheRest) {
    for (const char* list : {"8", "3,8", "3, 8 ,20", "x,,8", "99999999999999999999,8"}) {
        EXPECT_TRUE(RateInterval::Contains(list, 8)) << list;
    }
    for (const char* list : {"", ",", "18,80", "8x", "8.5", "8 9", "-8"}) {
        EXPECT_FALSE(RateInterval::Contains(list, 8)) << list;
    }
}

}  // namespace
