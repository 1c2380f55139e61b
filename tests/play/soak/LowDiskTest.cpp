/*
 * Plays a win inside the test's own process while the data folder is short of room, and checks
 * that the saved puzzleIdx still moves on by one. One test limits room just while the win is made,
 * and looks for its event in the log afterwards. The other fills a small mounted disk, expects no
 * event log beside the save, then empties the disk and expects new events to be written again.
 */
#include "play/support/Scenario.h"
#include "replay/Replay.h"
#include "shell/analytics/Analytics.h"
#include "support/FullDisk.h"
#include "support/Journals.h"
#include "support/SmallDisk.h"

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
        // Ends with this block, so the win is saved under the limit, and the later wait runs
        // without it and can write the events.
        const FullDisk roomForPreferencesOnly(1000);
        Replay::WinCurrentLevel();
        Do("wait 1");
    }
    EXPECT_EQ(Preferences()["puzzleIdx"], LEVEL + 1);
    Do("wait 1");
    EXPECT_THAT(dataFolder.Read("calvra_events.bytes"), testing::HasSubstr("Game_finish"));
}

TEST_F(LowDiskTest, TheAnalyticsLogsLeaveTheSavesRoomAndGrowAgainWhenThereIsSome) {
    constexpr int LEVEL = 3;
    constexpr uintmax_t DISK_BYTES = uintmax_t{256} << 10;
    constexpr uintmax_t FREE_AT_LAUNCH = uintmax_t{12} << 10;
    const SmallDisk disk(dataFolder.Path(), DISK_BYTES);
    if (!disk.IsMounted()) GTEST_SKIP() << "no right to mount a small disk";
    SetPreferences({{"puzzleIdx", LEVEL}});
    // Comes after SetPreferences, so the save is already on the disk when the free room is set to
    // 12 << 10 = 12288 bytes.
    disk.LeaveFree(FREE_AT_LAUNCH);

    LaunchHere();
    Do("ready");
    Replay::WinCurrentLevel();
    Do("wait 1");
    EXPECT_EQ(Preferences()["puzzleIdx"], LEVEL + 1);
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "calvra_events.bytes"));
    EXPECT_THAT(Journals::Events(dataFolder, "firebase"), testing::IsEmpty());

    disk.Empty();
    Analytics::LogEvent("Game_replay");
    Do("wait 1");
    EXPECT_THAT(Journals::EventsIn(dataFolder.Read("calvra_events.bytes")), testing::ElementsAre("Game_replay"));
    EXPECT_THAT(Journals::Events(dataFolder, "firebase"), testing::Contains("Game_replay"));
    Close();
}

}  // namespace
