#include <algorithm>

#include "game/board/JumpInSchedule.h"
#include "game/level/LevelValidation.h"
#include "game/level/rules/Grid.h"
#include "play/online/OnlineScenario.h"
#include "replay/Replay.h"

namespace {

/// The largest lot that a downloaded package may hold (its levels must be proven winnable), packed with short cars
/// facing north, the first at the top left.
Puzzle PackedLot() {
    constexpr int SIDE = Levels::Grid::MAX_SIDE;
    constexpr IVec2 CAR{2, 3};
    Puzzle lot{.Width = SIDE, .Height = SIDE};
    for (int row = SIDE / CAR.Y - 1; row >= 0; --row) {
        for (int column = 0; column < SIDE / CAR.X; ++column) {
            lot.Cars.push_back({.Position = {column * CAR.X, row * CAR.Y}});
        }
    }
    return lot;
}

using JumpInScenario = OnlineScenario;

TEST_F(JumpInScenario, ThePackedLargestLotTakesASwipeWithinAFewSeconds) {
    const Puzzle lot = PackedLot();
    ASSERT_EQ(lot.Cars.size(), 600);
    ASSERT_FALSE(LevelValidation::FindFault(lot));
    ReleasePackage(lot);
    Launch();
    Script({"until Splash", "until !Splash"});
    // The cars' first delay, the whole jump-in, and a frame to spare, in the game's own time.
    Do(fmt::format("ready {:.1f}", 0.1F + JumpInSchedule::LONGEST_SECONDS + 0.1F));
    EXPECT_EQ(Do("board")["cars"].size(), lot.Cars.size());
    Script({"swipe 0 north", "wait 0.1"});
    EXPECT_NE(Do("board")["cars"][0]["state"], "Stopped");
}

TEST(JumpInScheduleTest, KeepsItsPaceOnTheShippedLotsWithTheMostTurns) {
    const std::vector<Puzzle> levels = Replay::ShippedLevels();
    const auto classicTurns = [](const Puzzle& level) { return level.Index.IsBoss ? 0 : std::ssize(level.Cars); };
    const auto bossTurns = [](const Puzzle& level) { return level.Index.IsBoss ? level.Height / 2 : 0; };
    const int mostCars = static_cast<int>(classicTurns(std::ranges::max(levels, {}, classicTurns)));
    const int mostRings = bossTurns(std::ranges::max(levels, {}, bossTurns));

    const JumpInSchedule classic(false, mostCars);
    EXPECT_EQ(classic.Interval(), JumpInSchedule::CLASSIC_INTERVAL) << mostCars << " cars";
    EXPECT_FLOAT_EQ(classic.UntilPlay(), JumpInSchedule::CLASSIC_INTERVAL * static_cast<float>(mostCars));
    const JumpInSchedule boss(true, mostRings);
    EXPECT_EQ(boss.Interval(), JumpInSchedule::BOSS_INTERVAL) << mostRings << " rings";
    EXPECT_FLOAT_EQ(boss.UntilPlay(), JumpInSchedule::BOSS_INTERVAL * static_cast<float>(mostRings));
}

}  // namespace
