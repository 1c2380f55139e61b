/*
 * Covers the helpers for dates, JSON files and delayed calls at their edges. The clock is set or
 * advanced by hand, files live in the test's data folder, and a full disk is simulated for the
 * length of a scope. The delay tests involve worker threads, so they wait for a condition instead
 * of assuming that it holds at once.
 */
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/WorkerPool.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Files.h"
#include "framework/FrameworkTest.h"
#include "framework/utils/IoUtils.h"
#include "framework/utils/ScheduleThread.h"
#include "framework/utils/TimeUtils.h"
#include "support/Eventually.h"
#include "support/FullDisk.h"

using namespace Engine;

namespace {

using UtilsTest = FrameworkTest;
using Numbers = std::vector<int>;

TEST_F(UtilsTest, DaysTurnAtUtcMidnight) {
    constexpr int64_t MIDNIGHT = 1'709'251'200;
    Clock::SetUnixSeconds(MIDNIGHT + 5);
    EXPECT_TRUE(TimeUtils::IsToday(MIDNIGHT));
    EXPECT_FALSE(TimeUtils::IsToday(MIDNIGHT - 1));
    EXPECT_TRUE(TimeUtils::IsYesterday(MIDNIGHT - 1));
    // Yesterday spans the 86,400 seconds before midnight; one second further back is the day
    // before.
    EXPECT_FALSE(TimeUtils::IsYesterday(MIDNIGHT - 86'401));
    EXPECT_EQ(TimeUtils::FormatUnixTime(MIDNIGHT - 1), "2024-02-29 23:59:59");

    // Fractions are cut off, not rounded, and minutes run on past 99 instead of turning into
    // hours.
    for (const auto& [seconds, text] : {std::pair{9.99F, "00:09"}, {75.9F, "01:15"}, {6000.0F, "100:00"}}) {
        EXPECT_EQ(TimeUtils::FormatSecondToMS(seconds), text);
    }
}

TEST_F(UtilsTest, OnlyASyntaxErrorReachesTheReader) {
    // Starts with an element, so that the check below proves that a failed read clears the target.
    Numbers numbers{1};
    EXPECT_FALSE(IoUtils::TryReadJsonFile("missing.json", numbers));
    EXPECT_TRUE(numbers.empty());
    for (const char* text : {"", "null", R"({"not": "a list"})"}) {
        dataFolder.Write("file.json", text);
        EXPECT_FALSE(IoUtils::TryReadJsonFile("file.json", numbers)) << text;
    }
    dataFolder.Write("file.json", "[1, 2");
    // A broken file is told apart from a missing one or one of the wrong shape, for which the
    // answer is false.
    EXPECT_THROW(IoUtils::TryReadJsonFile("file.json", numbers), IoUtils::Json::parse_error);
    EXPECT_THROW(IoUtils::ReadJsonFileFromResource<Numbers>("Config/Nothing"), std::runtime_error);
}

TEST_F(UtilsTest, AFailedWriteOrMoveLeavesTheTargetWhole) {
    IoUtils::WriteJsonFile("save.json", Numbers{1});
    EXPECT_ANY_THROW(IoUtils::MoveFile("missing.json", "save.json"));
    EXPECT_EQ(IoUtils::ReadJsonFile<Numbers>("save.json"), Numbers{1});

    IoUtils::WriteJsonFile("next.json", Numbers{2});
    IoUtils::MoveFile("next.json", "save.json");
    EXPECT_EQ(IoUtils::ReadJsonFile<Numbers>("next.json"), std::nullopt);
    {
        // The failed write does not throw, unlike the failed move above, and the [2] from the last
        // good move must survive it.
        const FullDisk full;
        IoUtils::WriteJsonFile("save.json", Numbers(1000, 3));
    }
    EXPECT_EQ(Files::Read(IoUtils::PersistentDataPathCombine("save.json")), "[2]");
}

TEST_F(UtilsTest, ADelayCallsBackOnTheMainThreadUnlessCancelled) {
    std::vector<bool> callsOnMainThread;
    const auto note = [&] { callsOnMainThread.push_back(MainThread::IsCurrent()); };
    ScheduleThread::Delay(0.5F, note).request_stop();
    ScheduleThread::Delay(1, note);
    RunSeconds(0.9);
    // Neither the cancelled delay nor the one still pending keeps a worker busy while time runs.
    EXPECT_FALSE(WorkerPool::Busy());
    RunSeconds(0.2);
    // The callback needs the main thread, so frames must run while waiting, or the worker would
    // not finish.
    ASSERT_TRUE(Eventually([&] {
        RunFrames(1);
        return !WorkerPool::Busy();
    }));
    EXPECT_EQ(callsOnMainThread, std::vector{true});
}

TEST_F(UtilsTest, ADelayThatWaitsForTheMainThreadEndsAtShutdown) {
    const auto wasCalled = std::make_shared<bool>(false);
    ScheduleThread::Delay(1, [wasCalled] { *wasCalled = true; });
    // Moves the workers' time past the delay without running a frame, so the worker is left
    // waiting for the main thread.
    WorkerPool::Advance(Clock::Realtime() + 2);
    ASSERT_TRUE(WorkerPool::Busy());
    Runtime::Shutdown();
    // The callback holds the second reference, so a count of 1 means that it has been destroyed.
    // Sharing the flag also keeps it alive for as long as the worker might touch it.
    EXPECT_TRUE(Eventually([&] { return wasCalled.use_count() == 1; })) << "the worker still holds the callback";
    EXPECT_FALSE(*wasCalled);
}

}  // namespace
