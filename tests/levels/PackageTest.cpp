/*
 * Holds the shipped level package and freshly generated ones to the same audit, then checks the
 * release record made for a package's bytes. An audit returns a list of faults, and an empty list
 * means the package passed. Small generated packages keep the other tests independent of the
 * shipped one.
 */
#include <gmock/gmock.h>

#include "engine/assets/Archive.h"
#include "levels/Release.h"
#include "levels/package/Audit.h"
#include "levels/package/Generator.h"
#include "levels/package/Package.h"
#include "support/TempFolder.h"

namespace Levels {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Package, TheBuiltInOneKeepsEveryPromise) {
    const Package package = Package::Read(Engine::Archive::ShippedRoot() / "AssetBundles/puzzles");
    EXPECT_EQ(package.classic.size(), 6000U);
    EXPECT_EQ(package.boss.size(), 1000U);
    EXPECT_THAT(Audit(package).faults, IsEmpty());
}

TEST(Package, ItsBytesDependOnTheSeedAlone) {
    const TempFolder folder;
    // Writes to the same file name on every call, so a result must be read back before the next
    // call replaces it.
    const auto bytes = [&](uint64_t seed, int threads) {
        Generate({.seed = seed, .classicLevels = 62, .bossLevels = 12, .threads = threads}).Write(folder.Path() / "p");
        return folder.Read("p");
    };
    EXPECT_TRUE(bytes(7, 1) == bytes(7, 3));
    EXPECT_FALSE(bytes(7, 1) == bytes(8, 1));
}

// Levels count from zero in the package and from one in the messages: spoiling classic[8] must be
// reported as "classic 9".
TEST(Audit, NamesTheLevelThatBreaksAPromise) {
    const Package sound = Generate({.classicLevels = 40, .bossLevels = 2, .threads = 1});
    ASSERT_THAT(Audit(sound).faults, IsEmpty());
    const std::pair<void (*)(Package&), const char*> cases[] = {
        {[](Package& p) {
             p.classic[0].Wall.North = {{0, 6}};
         },
         "classic 1 breaks a rule: car [Car2_3, North, (2,0)] is fenced in"},
        {[](Package& p) {
             p.classic[1].Obstacles = {{6, 0}};
         },
         "classic 2 is no lesson"},
        {[](Package& p) { p.classic[8].Width = 0; }, "classic 9 breaks a rule: its size"},
        {[](Package& p) { p.classic[9].Grandmas.clear(); }, "no pedestrian by level 12"},
        {[](Package& p) { p.classic[35] = p.classic[34]; }, "classic 36 repeats"},
        {[](Package& p) { std::swap(p.classic[35], p.classic[14]); }, "classic 36 is too empty"},
        {[](Package& p) { std::swap(p.boss[1], p.classic[35]); }, "boss 2 is no boss lot"},
    };
    for (const auto& [spoil, fault] : cases) {
        // A fresh copy per case keeps one case's damage out of the next.
        Package package = sound;
        spoil(package);
        EXPECT_THAT(Audit(package).faults, Contains(HasSubstr(fault)));
    }
}

// 3421780262 is the well-known CRC-32 check value for the digits 1 to 9.
TEST(Release, TheRecordHasTheFilesChecksumAndHash) {
    EXPECT_THAT(ReleaseRecord("123456789", "https://example.com/p", 47),
                testing::MatchesRegex(R"(\{"resource":"https://example.com/p","dataVersion":47,"crc":3421780262,)"
                                      R"("assetFileHash":"[0-9a-f]{32}"\})"));
}

}  // namespace
}  // namespace Levels
