#include "game/level/PuzzlePkg.h"

#include <cstdint>

#include <fmt/core.h>

#include "engine/core/Random.h"

namespace {

/// The stretch of a long list from which levels are drawn for a player who has passed its end.
struct ReplayRange {
    int longList;  ///< The length from which a list counts as long.
    int first;
    int spared;  ///< The last levels, which the player has only just seen.
};

constexpr ReplayRange CLASSIC_REPLAYS{.longList = 5000, .first = 5000, .spared = 100};
constexpr ReplayRange BOSS_REPLAYS{.longList = 1000, .first = 900, .spared = 10};

int IdAt(const std::vector<int>& ids, int position, ReplayRange replays) {
    const auto count = static_cast<int>(ids.size());
    if (position < count) return ids.at(position);
    const int end = count - replays.spared;
    const bool fromTail = count >= replays.longList && replays.first < end;
    return ids.at(fromTail ? Engine::Random::Range(replays.first, end) : Engine::Random::Range(0, count));
}

}  // namespace

std::string PuzzlePkg::LevelEntryName(int id) {
    return fmt::format("p{}", id);
}

PuzzleIndex PuzzlePkg::GetPuzzleIndex(int globalIndex) const {
    if (globalIndex < bossBeginIndex) return {.IsBoss = false, .Index = globalIndex, .GlobalIndex = globalIndex};
    const int64_t period = int64_t{bossInterval} + 1;
    const int sinceFirstBoss = globalIndex - bossBeginIndex;
    const auto round = static_cast<int>(sinceFirstBoss / period);
    const bool isBoss = sinceFirstBoss % period == 0;
    return {.IsBoss = isBoss, .Index = isBoss ? round : globalIndex - round - 1, .GlobalIndex = globalIndex};
}

int PuzzlePkg::GetClassicId(int classicIndex) const {
    return IdAt(classicIds, classicIndex, CLASSIC_REPLAYS);
}

int PuzzlePkg::GetBossId(int bossIndex) const {
    return IdAt(bossIds, bossIndex, BOSS_REPLAYS);
}
