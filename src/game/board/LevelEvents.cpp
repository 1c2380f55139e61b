/*
 * Turns a level's play record and its global index into analytics events.
 */
#include "game/board/LevelEvents.h"

#include <fmt/core.h>

#include "game/board/GameData.h"
#include "shell/analytics/Analytics.h"

namespace LevelEvents {
namespace {

// Spacing widens with the index: each level up to 10 counts, then multiples of 5 up to 30, of 10
// up to 100, and of 100 beyond. So 25 is logged, 27 is not, and after 100 the next is 200.
int MilestoneSpacing(int globalIndex) {
    if (globalIndex <= 10) return 1;
    if (globalIndex <= 30) return 5;
    return globalIndex <= 100 ? 10 : 100;
}

}  // namespace

void Log(std::string_view name, const GameData* data) {
    // The intended event name travels as a parameter, which shows where the record was absent.
    if (data == nullptr) {
        Analytics::LogEvent("Game_data_null", {{"name", std::string(name)}});
        return;
    }
    Analytics::LogEvent(name, {{"lv", data->Index().GlobalIndex},
                               {"type", data->IsBoss() ? "boss" : "classic"},
                               {"idx", data->Index().Index},
                               {"duration", data->Duration},
                               {"steps", data->StepCount},
                               {"replays", data->ReplayCount},
                               {"fails", data->FailCount},
                               {"revives", data->ReviveCount},
                               {"ver", data->Puzzle.DataVersion}});
}

void LogStageClear(int globalIndex) {
    if (globalIndex % MilestoneSpacing(globalIndex) != 0) return;
    Analytics::LogEvent(fmt::format("Stage_clear_{0}", globalIndex));
}

}  // namespace LevelEvents
