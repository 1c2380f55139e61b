#include "play/support/Scenario.h"
#include "replay/Replay.h"
#include "shell/analytics/Analytics.h"
#include "support/FullDisk.h"

namespace {

using LowDiskTest = Scenario;

TEST_F(LowDiskTest, EventsThatDoNotFitDoNotHoldBackAWin) {
    constexpr int LEVEL = 3;
    AllowErrors();
    SetPreferences({{"puzzleIdx", LEVEL}});
    LaunchHere();
    Do("ready");
    for (int count = 0; count < 20; ++count) {
        Analytics::LogEvent("Game_replay");
    }
    {
        const FullDisk roomForPreferencesOnly(1000);
        Replay::WinCurrentLevel();
        Do("wait 1");
    }
    EXPECT_EQ(Preferences()["puzzleIdx"], LEVEL + 1);
    Do("wait 1");
    EXPECT_THAT(dataFolder.Read("calvra_events.bytes"), testing::HasSubstr("Game_finish"));
}

}  // namespace
