#pragma once

#include <memory>
#include <string>

#include "game/level/Puzzle.h"

/// The play record of one level. The current one outlives replays and trips to the city, but is never saved.
class GameData {
public:
    /// Without a record, begins one for the level that the player has reached.
    static std::shared_ptr<GameData> Current();
    /// Makes this the level that the puzzle scene builds next.
    static void Begin(::Puzzle puzzle);
    static void ClearCurrent();

    explicit GameData(::Puzzle puzzle) : Puzzle(std::move(puzzle)) {}

    bool IsBoss() const { return Puzzle.Index.IsBoss; }
    const PuzzleIndex& Index() const { return Puzzle.Index; }
    std::string DisplayName() const { return Puzzle.GetDisplayName(); }
    /// Until the level has been set up once.
    bool IsNew() const { return _isNew; }
    void SetIsNew(bool isNew) { _isNew = isNew; }

    const ::Puzzle Puzzle;
    int FailCount = 0;
    int ReviveCount = 0;
    int ReplayCount = 0;
    int StepCount = 0;   ///< Moves started by the player.
    float Duration = 0;  ///< Seconds of play.

private:
    bool _isNew = true;
};
