#include "play/support/LotTest.h"
#include "replay/Replay.h"

namespace {

using SolutionTest = LotTest;

// scripts/replay plays them all. A prime stride meets every place in the rhythm of easy and hard levels.
TEST_F(SolutionTest, TheFirstLevelsAndASpreadOfTheRestAreWonByTheSolversMoves) {
    constexpr size_t FIRST = 30;
    constexpr size_t STRIDE = 61;
    const std::vector<Puzzle> levels = Replay::ShippedLevels();
    for (size_t index = 0; index < levels.size(); index += index < FIRST ? 1 : STRIDE) {
        EXPECT_NO_THROW(Replay::PlaySolution(levels[index])) << levels[index].Index.ToString();
    }
}

}  // namespace
