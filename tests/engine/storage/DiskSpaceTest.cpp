/*
 * Checks on a small mounted disk that a file may grow only if SAVES_RESERVE_BYTES stay free, with
 * the answer changing at the exact byte. Without the right to mount, the test is skipped.
 */
#include <gtest/gtest.h>

#include "engine/storage/DiskSpace.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace {

using namespace Engine;

TEST(DiskSpaceTest, AFileGrowsOnlyWhileTheSavesKeepTheirReserve) {
    const TempFolder folder;
    const SmallDisk disk(folder.Path(), 4 * DiskSpace::SAVES_RESERVE_BYTES);
    if (!disk.IsMounted()) GTEST_SKIP() << "no right to mount a small disk";
    // Neither the file nor its folder exists yet, so the answer has to come from the disk that
    // would hold them.
    const std::filesystem::path unmade = folder.Path() / "logs/today.jsonl";

    const uintmax_t spare = disk.FreeBytes() - DiskSpace::SAVES_RESERVE_BYTES;
    EXPECT_TRUE(DiskSpace::HasRoomBesideSaves(unmade, spare));
    EXPECT_FALSE(DiskSpace::HasRoomBesideSaves(unmade, spare + 1));

    disk.LeaveFree(DiskSpace::SAVES_RESERVE_BYTES - 1);
    EXPECT_FALSE(DiskSpace::HasRoomBesideSaves(folder.Path(), 0));
    disk.Empty();
    EXPECT_TRUE(DiskSpace::HasRoomBesideSaves(folder.Path(), 0));
}

}  // namespace
