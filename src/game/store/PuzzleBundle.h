#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/level/Puzzle.h"
#include "game/level/PuzzlePkg.h"

namespace Engine {
class Archive;
}

/// How much of a level is checked as it is read.
enum class LevelCheck {
    Record,    ///< That the board can be built from it: for a package that was proven winnable when it was made.
    AllRules,  ///< Also that it can be won, and fairly: for a package from elsewhere.
};

/// An open level package. Whatever it hands out has passed its check; whatever does not pass is logged.
class PuzzleBundle {
public:
    /// Nothing without an archive, or for one without a valid index.
    static std::optional<PuzzleBundle> Open(std::shared_ptr<Engine::Archive> archive, uint32_t dataVersion,
                                            LevelCheck check = LevelCheck::Record);

    const PuzzlePkg& Pkg() const { return _pkg; }
    uint32_t DataVersion() const { return _dataVersion; }
    /// Nothing for a level that is missing, unreadable or fails its check. The check runs on every read, and a level
    /// is read once for each time it is started.
    std::optional<Puzzle> Load(const PuzzleIndex& index) const;

private:
    PuzzleBundle(std::shared_ptr<Engine::Archive> archive, PuzzlePkg pkg, uint32_t dataVersion, LevelCheck check);

    std::shared_ptr<Engine::Archive> _archive;
    PuzzlePkg _pkg;
    uint32_t _dataVersion;
    LevelCheck _check;
};
