/*
 * Runs the level store against a local HTTP server and a temporary data folder, from the built-in
 * package through download and cache to the next start. A test publishes a package on the server,
 * offers its release record to the store and then runs frames until the store has switched over.
 * Which package is in use shows in the data version of level 0. Preferences and downloaded files
 * outlive a relaunch within a test, and this is how the cache is exercised.
 */
#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "game/level/format/LevelFormat.h"
#include "game/store/PuzzleStore.h"
#include "levels/Release.h"
#include "levels/package/Package.h"
#include "shell/Upcalls.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"
#include "support/TestServer.h"

namespace {

using namespace Engine;

// The preference under which the store keeps its release record. It has to match the key that the
// store uses, since tests both plant and read it.
constexpr const char* CACHED_RELEASE = "cached_puzzles_rsp";

class PuzzleStoreTest : public EngineTest {
protected:
    PuzzleStoreTest() {
        LevelFormat::RegisterResolver();
        Upcalls::Get().logEvent = [this](std::string_view name, const AnalyticsParameters& parameters) {
            for (const auto& [key, value] : parameters) {
                // Durations differ from run to run, so they are left out to let the tests compare
                // events exactly. An event adds one entry for each remaining parameter.
                if (key != "duration") events.push_back(fmt::format("{} {}={}", name, key, ToString(value)));
            }
        };
    }
    // The callback holds this fixture's address, so it must be gone before the fixture is.
    ~PuzzleStoreTest() override { Upcalls::Get() = {}; }

    /// As a new start of the game does.
    void Launch() {
        // The old store goes at once, not at the end of a frame, so two stores do not share the
        // cache.
        if (store) store->Object().DestroyNow();
        store = SceneObject::Create("Store")->Add<PuzzleStore>();
        store->Startup();
    }

    /// A package whose first level is as wide as its version, and whose second is invalid.
    std::string PackageBytes(int version) const {
        // The width tells which package a level came from. The second classic level has no cars
        // and so fails validation when it is loaded.
        const Puzzle level{.Width = version, .Height = 4, .Cars = {CarData{}}};
        // The same version has to give the same bytes each time, because a test computes the
        // checksum from a second call.
        Levels::Package{{level, Puzzle{}}, {level}}.Write(scratch.Path() / "package");
        return scratch.Read("package");
    }

    /// Puts the bytes on the server and returns their release record.
    std::string Publish(int version, const std::string& bytes) {
        const std::string path = fmt::format("/{}", version);
        server.Route(path, TestServer::Reply{bytes});
        return Levels::ReleaseRecord(bytes, server.Url(path), version);
    }
    std::string Publish(int version) { return Publish(version, PackageBytes(version)); }

    // The record is pasted in as JSON text, so it must be an object already and not a quoted
    // string.
    void Offer(const std::string& record) { store->OnReleaseReply(R"({"defaultPackage":)" + record + "}"); }

    template <class Condition>
    [[nodiscard]] static bool RunUntil(Condition condition) {
        // A frame runs before each check, as a finished download is taken over while frames run.
        // The result is false if the condition does not come true in time.
        return Eventually([&] {
            RunFrames(1);
            return condition();
        });
    }
    [[nodiscard]] bool RunUntilStarted() {
        return RunUntil([&] { return store->status() == ManagerStatus::Started; });
    }
    [[nodiscard]] bool RunUntilVersion(uint32_t version) {
        return RunUntil([&] { return store->LoadPuzzle(0).DataVersion == version; });
    }

    // Everything in the folder counts, so leftovers of failed or replaced downloads show up too.
    auto CachedFiles() const {
        return std::distance(std::filesystem::directory_iterator(dataFolder.Path() / "downloads/puzzles"), {});
    }

    TempFolder scratch;
    TestServer server;
    Ref<PuzzleStore> store;
    std::vector<std::string> events;
};

TEST_F(PuzzleStoreTest, StartsAtOnceWithTheBuiltInPackage) {
    Launch();
    EXPECT_EQ(store->status(), ManagerStatus::Started);
    EXPECT_EQ(store->GetPuzzlePkgInfo(), "builtin:46 c:6000 b:1000");

    const Puzzle boss = store->LoadPuzzle(25);
    EXPECT_EQ(boss.Index, (PuzzleIndex{true, 1, 25}));
    EXPECT_EQ(boss.DataVersion, 46U);
    EXPECT_GE(boss.Cars.size(), 30U);
    EXPECT_EQ(log.Count("index:25 : B1 "), 1);
    // A negative position is treated as the first level.
    EXPECT_EQ(store->LoadPuzzle(-3), store->LoadPuzzle(0));
    // Far beyond the end the level is drawn at random, so the test asks only that there is one.
    EXPECT_FALSE(store->LoadPuzzle(INT32_MAX).Cars.empty());
}

TEST_F(PuzzleStoreTest, ANewerPackageIsDownloadedAndLaterLoadedWithoutTheServer) {
    Launch();
    const std::string record = Publish(50);
    Offer(record);
    ASSERT_TRUE(RunUntilVersion(50));
    // The record is stored word for word, and the next start depends on it to find the cached
    // file.
    EXPECT_EQ(Preferences::GetString(CACHED_RELEASE), record);

    Launch();
    ASSERT_TRUE(RunUntilStarted());
    EXPECT_EQ(store->LoadPuzzle(0).Width, 50);
    EXPECT_EQ(store->GetPuzzlePkgInfo(), fmt::format("online:50 c:2 b:1 crc:{}", Crc32(PackageBytes(50))));
    // The second start made no request of its own, so its package came from disk.
    EXPECT_EQ(server.Requests().size(), 1U);

    Offer(record);
    EXPECT_EQ(log.Count("Cached version is newer, skip download"), 1);
    Offer(Publish(52));
    ASSERT_TRUE(RunUntilVersion(52));
    // The file of version 50 is removed once version 52 has replaced it.
    EXPECT_EQ(CachedFiles(), 1);
    EXPECT_THAT(events, testing::ElementsAre("Download_puzzle_succ version=50", "Download_puzzle_succ version=52"));
}

TEST_F(PuzzleStoreTest, TheBuiltInLevelStandsInForABadOne) {
    Launch();
    const Puzzle builtin = store->LoadPuzzle(1);
    Offer(Publish(50));
    ASSERT_TRUE(RunUntilVersion(50));
    // Position 1 is called p2, as the names count from 1. One bad level does not discard the
    // package; the built-in level at the same position is used.
    EXPECT_EQ(store->LoadPuzzle(1), builtin);
    EXPECT_EQ(log.Count("Cannot use \"p2\" of level package 50"), 1);
}

TEST_F(PuzzleStoreTest, ADownloadedLevelThatBreaksTheRulesOfPlayIsRefused) {
    using enum CarType;
    using enum Orientation;
    Launch();
    // Taken before the offer, while the built-in package is in use, to compare with what replaces
    // each refused level.
    std::vector<Puzzle> builtin;
    for (int i = 0; i < 5; ++i) {
        builtin.push_back(store->LoadPuzzle(i));
    }

    const Puzzle good{.Width = 50, .Height = 4, .Cars = {CarData{}}};
    Puzzle onObstacle = good;
    onObstacle.Obstacles = {IVec2{}};  // As [] reads.
    Puzzle walledIn = good;
    // All four sides are closed over their full length, 50 and 4, so the car has no way out.
    walledIn.Wall = {.North = {{0, 50}}, .South = {{0, 50}}, .West = {{0, 4}}, .East = {{0, 4}}};
    Puzzle pathThroughCar = good;
    // The path runs along row 1 from x = 0, and the car covers x 0 to 1 and y 0 to 2.
    pathThroughCar.Grandmas = {{{{0, 1}, {5, 1}}}};
    // Four cars in a ring, bumper to bumper and walled in behind: it keeps every other rule, but nothing can move.
    const Puzzle ring{
        .Width = 7,
        .Height = 7,
        .Cars = {{Car2_5, East, {0, 5}}, {Car2_5, South, {5, 2}}, {Car2_5, West, {2, 0}}, {Car2_5, North, {0, 0}}},
        .Wall = {.North = {{5, 7}}, .South = {{0, 2}}, .West = {{5, 7}}, .East = {{0, 2}}}};
    Levels::Package{{good, onObstacle, walledIn, pathThroughCar, ring}, {good}}.Write(scratch.Path() / "hostile");
    Offer(Publish(50, scratch.Read("hostile")));
    ASSERT_TRUE(RunUntilVersion(50));

    const char* refusals[] = {"p2\" of level package 50: obstacle (0,0) stands under a car",
                              "p3\" of level package 50: car [Car2_3, North, (0,0)] is fenced in",
                              "p4\" of level package 50: a footpath",
                              "p5\" of level package 50: the solver cannot win it"};
    // From the cache, as at every later start, the verdict is the same.
    for (const int launch : {1, 2}) {
        if (launch == 2) {
            Launch();
            ASSERT_TRUE(RunUntilStarted());
        }
        EXPECT_EQ(store->LoadPuzzle(0).Width, 50);
        for (int i = 1; i < 5; ++i) {
            EXPECT_EQ(store->LoadPuzzle(i), builtin[i]);
            // The log is kept across both starts, so one refusal per start gives a count of 1 and
            // then 2.
            EXPECT_EQ(log.Count(fmt::format("Cannot use \"{}", refusals[i - 1])), launch) << refusals[i - 1];
        }
    }
    EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(PuzzleStoreTest, ABadDownloadChangesNothing) {
    Launch();
    const std::string good = Publish(50);
    Offer(good);
    ASSERT_TRUE(RunUntilVersion(50));

    // Starts from a correct record for version 51 and changes one field, so that field alone
    // causes the refusal.
    const auto spoiled = [&](void (*spoil)(OnlinePuzzleRelease&)) {
        auto release = OnlinePuzzleRelease::FromJson(Publish(51));
        spoil(release);
        return release.ToJson();
    };
    Levels::Package{}.Write(scratch.Path() / "empty");
    const std::pair<std::string, const char*> cases[] = {
        {spoiled([](OnlinePuzzleRelease& r) { ++r.crc; }), "CRC mismatch"},
        {spoiled([](OnlinePuzzleRelease& r) { r.assetFileHash = "../../preferences.json"; }), "hash is malformed"},
        {spoiled([](OnlinePuzzleRelease& r) { r.resource = "file:///etc/passwd"; }), "Not an http"},
        {Publish(52, "no archive"), "not usable"},
        {Publish(53, scratch.Read("empty")), "not usable"},
    };
    for (const auto& [record, reason] : cases) {
        // Old events are dropped first, so the entry found below belongs to this record.
        events.clear();
        Offer(record);
        ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
        EXPECT_THAT(events[0], testing::ContainsRegex(fmt::format("^Download_puzzle_failed error=.*{}", reason)));
        EXPECT_EQ(store->LoadPuzzle(0).DataVersion, 50U);
        EXPECT_EQ(Preferences::GetString(CACHED_RELEASE), good);
    }
    // Files of failed downloads may be removed a little later than the failure is reported, hence
    // the wait.
    EXPECT_TRUE(RunUntil([&] { return CachedFiles() == 1; }));
}

TEST_F(PuzzleStoreTest, AnOlderDownloadThatEndsLastDoesNotReplaceANewerOne) {
    // Plants a release record without its file, so the next start has to download version 50
    // first.
    Preferences::SetString(CACHED_RELEASE, Publish(50));
    std::promise<void> go;
    // Replaces the plain reply with one that waits for the promise, which holds version 50 back
    // until 52 is in use. The future is shared because the handler has to be copyable.
    server.Route("/50", [bytes = PackageBytes(50), ready = go.get_future().share()](const TestServer::Request&) {
        ready.wait();
        return TestServer::Reply{bytes};
    });
    Launch();
    const std::string newer = Publish(52);
    Offer(newer);
    ASSERT_TRUE(RunUntilVersion(52));
    go.set_value();
    // The store counts as started only once its first package is settled, so by now the late
    // download has been dealt with.
    ASSERT_TRUE(RunUntilStarted());

    EXPECT_EQ(store->LoadPuzzle(0).DataVersion, 52U);
    EXPECT_EQ(Preferences::GetString(CACHED_RELEASE), newer);
    EXPECT_EQ(CachedFiles(), 1);
    Launch();
    ASSERT_TRUE(RunUntilStarted());
    // The third start takes version 52 from the cache and adds no request.
    EXPECT_EQ(server.Requests("/52").size(), 1U);
}

TEST_F(PuzzleStoreTest, StartsWithTheBuiltInPackageWhenTheCachedOneIsOfNoUse) {
    const std::string gone = Levels::ReleaseRecord("", server.Url("/gone"), 50);
    // The first record leads to a path that the server does not know, the second is older than the
    // built-in version 46, and the third is broken JSON.
    for (const std::string& cached : {gone, Publish(45), std::string("{")}) {
        Preferences::SetString(CACHED_RELEASE, cached);
        Launch();
        ASSERT_TRUE(RunUntilStarted());
        EXPECT_EQ(store->LoadPuzzle(0).DataVersion, 46U);
        // The record is left as it was, even though it was of no use at this start.
        EXPECT_EQ(Preferences::GetString(CACHED_RELEASE), cached);
    }
}

TEST_F(PuzzleStoreTest, IgnoresAnOldOrUnreadableOffer) {
    Launch();
    // An equal version does not count as newer.
    Offer(Publish(46));
    EXPECT_EQ(log.Count("Builtin version is newer; Skip download"), 1);
    store->OnReleaseReply("<html>");
    store->OnReleaseReply("{}");
    Offer(R"({"resource":"http://x/","dataVersion":-1,"crc":0,"assetFileHash":""})");
    // The page, the empty object and the negative version are each logged once and leave the store
    // running.
    EXPECT_EQ(log.Count("Exception:"), 3);
}

}  // namespace
