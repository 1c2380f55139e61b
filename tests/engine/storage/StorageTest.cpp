/*
 * Tests the data folder, single files, preferences and save files, above all when the disk is
 * full, the stored text is bad or the process is killed. Preferences change in memory and reach
 * the disk by Flush, which stands for the end of a frame. A write that fails is kept and tried
 * again in later frames, and coins must not reach the disk before the save files written ahead of
 * them. FullDisk makes writes fail for as long as it is in scope.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFiles.h"
#include "support/Eventually.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

class Storage : public testing::Test {
protected:
    Storage() {
        DataFolder::Open(folder.Path());
        Preferences::Load();
    }
    ~Storage() override {
        Preferences::Close();
        DataFolder::Close();
    }

    // A frame is one Flush here. The default of a hundred leaves time for a failed save to be
    // tried again.
    static void RunFrames(int count = 100) {
        for (int frame = 0; frame < count; ++frame) {
            Preferences::Flush();
        }
    }

    // An absent file reads as empty text, by which the tests tell that nothing was saved.
    std::string Saved() const { return folder.Read("preferences.json"); }

    TempFolder folder;
    LogCapture log;
};

TEST_F(Storage, TheFolderIsPrivateAndRefusesASecondCopy) {
    const fs::path data = folder.Path() / "new/data";
    DataFolder::Open(data);
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);

    // EXPECT_EXIT runs this in a child process while the parent keeps the folder open. If Open did
    // not throw, the child would not exit with 1 and the test would fail.
    const auto openAgain = [&] {
        try {
            DataFolder::Open(data);
        } catch (const std::runtime_error& error) {
            std::fputs(error.what(), stderr);
            std::_Exit(1);
        }
    };
    EXPECT_EXIT(openAgain(), testing::ExitedWithCode(1), "already running");
    EXPECT_THROW(DataFolder::Open(folder.Write("file", "")), std::runtime_error);
}

TEST_F(Storage, AFailedWriteKeepsTheOldFileAndLeavesNothingElse) {
    const fs::path file = folder.Path() / "sub/file";
    EXPECT_EQ(Files::Read(file), std::nullopt);
    Files::Write(file, "old");
    {
        const FullDisk full;
        EXPECT_THROW(Files::Write(file, "much newer"), std::system_error);
    }
    EXPECT_EQ(Files::Read(file, 3), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
    // The limit counts bytes: three fit into 3, but a longer file throws instead of being cut
    // short.
    EXPECT_THROW(Files::Read(file, 2), std::system_error);
}

TEST_F(Storage, PreferencesAreSavedAtTheEndOfAFrameThatChangedThem) {
    Preferences::SetInt("coins", -5);
    Preferences::SetString("name", "日本\n\"");
    // A byte that is not valid UTF-8 must not stop the other values from being saved.
    Preferences::SetString("broken", "\xFF");
    Preferences::SetInt("gone", 1);
    Preferences::Remove("gone");
    EXPECT_EQ(Saved(), "");

    Preferences::Flush();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("coins"), -5);
    EXPECT_EQ(Preferences::GetString("name"), "日本\n\"");
    EXPECT_FALSE(Preferences::Has("gone"));

    fs::remove(folder.Path() / "preferences.json");
    // Setting the value it already has is no change, so the removed file is not written again.
    Preferences::SetInt("coins", -5);
    Preferences::Flush();
    EXPECT_EQ(Saved(), "");
}

TEST_F(Storage, AValueThatTheStoreCannotHoldReadsAsAbsentAndIsKeptBeforeASaveDropsIt) {
    constexpr int ABSENT = 7;
    struct Case {
        std::string_view value;
        int reads;
        // Whether a save would lose the value, so that the file has to be copied first. The text
        // "5" is no number either, but the store can hold texts, so nothing is lost.
        bool isKept;
    };
    // A whole number counts however it is written, as with 19.0 or 1e3, if it fits an int. One
    // step beyond either end, such as 2147483648.0, already reads as absent.
    for (const auto& [value, reads, isKept] : std::vector<Case>{
             {"19", 19, false},
             {"19.0", 19, false},
             {"1e3", 1000, false},
             {"-0.0", 0, false},
             {"2147483647", 2147483647, false},
             {"-2147483648.0", -2147483647 - 1, false},
             {R"("5")", ABSENT, false},
             {"19.5", ABSENT, true},
             {"3000000000", ABSENT, true},
             {"-2147483649", ABSENT, true},
             {"2147483648.0", ABSENT, true},
             {"18446744073709551615", ABSENT, true},
             {"1e300", ABSENT, true},
             {"true", ABSENT, true},
             {"null", ABSENT, true},
             {"[19]", ABSENT, true},
             {R"({"level": 19})", ABSENT, true},
         }) {
        SCOPED_TRACE(value);
        const LogCapture caseLog;
        const std::string original = fmt::format(R"({{"name": "Ann", "puzzleIdx": {}}})", value);
        folder.Write("preferences.json", original);
        Preferences::Load();
        EXPECT_EQ(Preferences::GetInt("puzzleIdx", ABSENT), reads);
        EXPECT_EQ(caseLog.Count(R"("puzzleIdx")"), isKept ? 1 : 0) << "the log names the key";

        RunFrames(1);
        EXPECT_EQ(Saved(), original) << "a launch that changes nothing keeps the file as it is";
        Preferences::SetInt("coins", 1);
        RunFrames(1);
        EXPECT_EQ(folder.Read("preferences.json.damaged"), isKept ? original : "");
        EXPECT_EQ(Preferences::GetString("name"), "Ann");

        Preferences::Load();
        EXPECT_EQ(Preferences::GetInt("puzzleIdx", ABSENT), reads) << "as saved";
        Preferences::SetInt("coins", 2);
        RunFrames(1);
        // The first save has dropped the bad value from the file, so the second finds nothing left
        // to keep.
        EXPECT_FALSE(fs::exists(folder.Path() / "preferences.json.damaged2")) << "one copy is enough";
        fs::remove(folder.Path() / "preferences.json.damaged");
    }
}

TEST_F(Storage, TheCopyOfADroppedValueNeitherReplacesAnOlderOneNorIsSkippedOnAFullDisk) {
    folder.Write("preferences.json.damaged", "older");
    const std::string original = R"({"coins": 3000000000, "puzzleIdx": 19})";
    folder.Write("preferences.json", original);
    Preferences::Load();
    Preferences::SetInt("puzzleIdx", 20);
    {
        const FullDisk full;
        // The copy cannot be made here, so the save has to wait too. It would otherwise wipe out
        // the only record of 3000000000.
        RunFrames();
    }
    EXPECT_EQ(Saved(), original);
    RunFrames();
    EXPECT_EQ(folder.Read("preferences.json.damaged"), "older");
    EXPECT_EQ(folder.Read("preferences.json.damaged2"), original);
    EXPECT_THAT(Saved(), HasSubstr("20"));
}

TEST_F(Storage, UnreadablePreferencesAreSetAsideAndNeverOverwritten) {
    // The suffixes count up because the earlier copies stay in the folder. The last content opens
    // 200,000 nested arrays, which could exhaust the stack of a parser that recurses for each
    // bracket.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"coins": 5)", ".damaged"}, {"[1]", ".damaged2"}, {std::string(200'000, '['), ".damaged3"}};
    for (const auto& [content, suffix] : cases) {
        folder.Write("preferences.json", content);
        Preferences::Load();
        EXPECT_FALSE(Preferences::Has("coins"));
        Preferences::SetInt("coins", 1);
        Preferences::Flush();
        EXPECT_EQ(folder.Read("preferences.json" + suffix), content);
    }
}

TEST_F(Storage, AFullDiskIsLoggedOnceAndTheSaveIsRetried) {
    Preferences::SetInt("coins", 111);
    Preferences::Flush();
    {
        const FullDisk full;
        Preferences::SetInt("coins", 222);
        RunFrames();
    }
    EXPECT_THAT(Saved(), HasSubstr("111"));
    // Nothing is set again, so the change that failed to be saved must still be pending.
    RunFrames();
    EXPECT_THAT(Saved(), HasSubstr("222"));
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(Storage, CoinsAreNotSpentOnDiskBeforeWhatTheyBought) {
    const std::string city(1000, 'x');
    {
        // The preferences fit into 500 bytes, but the 1000 of the city do not. Saving just the
        // coins would leave them spent with nothing bought.
        const FullDisk roomForPreferencesOnly(500);
        SaveFiles::Write("city", city);
        Preferences::SetInt("coins", 222);
        RunFrames();
        // The city is not on disk yet, so the read has to be answered from the kept write.
        EXPECT_EQ(SaveFiles::Read("city"), city);
    }
    EXPECT_EQ(Saved(), "");
    // Only Flush runs here, so it must retry the kept city as well as the preferences.
    RunFrames();
    EXPECT_EQ(folder.Read("city"), city);
    EXPECT_THAT(Saved(), HasSubstr("222"));
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(Storage, AKeptWriteFollowsMovesAndRemovals) {
    SaveFiles::Write("events", "old");
    {
        const FullDisk full;
        SaveFiles::Write("events", "new");
        SaveFiles::Write("removed", "never");
    }
    // The kept "new" has to move along with the file, or a retry would bring events back and leave
    // "old" in batch.
    SaveFiles::Move("events", "batch");
    SaveFiles::Remove("removed");
    EXPECT_TRUE(SaveFiles::Retry());
    EXPECT_EQ(folder.Read("batch"), "new");
    EXPECT_EQ(SaveFiles::Read("events"), std::nullopt);
    EXPECT_EQ(SaveFiles::Read("removed"), std::nullopt);
}

TEST_F(Storage, AKillAtAnyMomentLeavesOneWholeFrame) {
    for (int round = 0; round < 20; ++round) {
        const std::string before = Saved();
        const pid_t game = fork();
        // A failed fork gives -1, and kill with -1 would signal every process it has the right to.
        ASSERT_GE(game, 0);
        // Only the child, where fork gave 0, enters the loop, and it stays there until killed. It
        // counts on from the parent's loaded value, so earned grows by at least one in each round.
        for (int count = Preferences::GetInt("earned") + 1; game == 0; ++count) {
            Preferences::SetInt("earned", count);
            Preferences::SetInt("spent", count);
            Preferences::Flush();
        }
        EXPECT_TRUE(Eventually([&] { return Saved() != before; }));
        kill(game, SIGKILL);
        // Once the child is reaped, nothing can write to the file while it is loaded.
        waitpid(game, nullptr, 0);

        Preferences::Load();
        ASSERT_GT(Preferences::GetInt("earned"), round);
        // Both numbers are set before the same Flush, so a difference would mean that half a frame
        // was saved.
        ASSERT_EQ(Preferences::GetInt("earned"), Preferences::GetInt("spent"));
    }
}

}  // namespace
