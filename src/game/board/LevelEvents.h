#pragma once

#include <string_view>

class GameData;

/// The analytics events of a level.
namespace LevelEvents {

/// Logs an event with the record's figures, or, without a record, that there was none.
void Log(std::string_view name, const GameData* data);
/// Logs the win of a level if its global index is a milestone. Milestones thin out as the game goes on.
void LogStageClear(int globalIndex);

}  // namespace LevelEvents
