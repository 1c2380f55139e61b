/*
 * Picks the level on the first call and keeps it; equal car counts are decided by area.
 */
#include "support/FullestBossLevel.h"

#include <algorithm>

#include "replay/Replay.h"

const Puzzle& FullestBossLevel() {
    static const Puzzle s_level = std::ranges::max(Replay::ShippedLevels(), {}, [](const Puzzle& level) {
        return std::pair(level.Cars.size(), level.Width * level.Height);
    });
    return s_level;
}
