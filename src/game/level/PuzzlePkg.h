#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/level/PuzzleIndex.h"

/// The index of a level package: which levels it holds, and how classic and boss levels take turns.
/// Its functions expect an index that has passed `LevelValidation`, and positions from 0.
struct PuzzlePkg {
    static constexpr const char* ENTRY_NAME = "index";
    /// The data version of the package that is built into the app.
    static constexpr uint32_t BUILTIN_VERSION = 46;

    std::vector<int> classicIds;
    std::vector<int> bossIds;
    int bossBeginIndex = 0;  ///< The global index of the first boss level.
    int bossInterval = 0;    ///< Classic levels between two boss levels.

    /// The name of the archive entry that holds a level.
    static std::string LevelEntryName(int id);

    PuzzleIndex GetPuzzleIndex(int globalIndex) const;
    /// Beyond the end of the list each call draws a level at random, from the hard end of a long list.
    int GetClassicId(int classicIndex) const;
    int GetBossId(int bossIndex) const;

    bool operator==(const PuzzlePkg&) const = default;
};
