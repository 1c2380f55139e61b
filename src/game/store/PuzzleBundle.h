#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/level/Puzzle.h"
#include "game/level/PuzzlePkg.h"

namespace Engine {
class Archive;
}

/// An open level package. Whatever it hands out has passed validation; whatever does not pass is logged.
class PuzzleBundle {
public:
    /// Nothing without an archive, or for one without a valid index.
    static std::optional<PuzzleBundle> Open(std::shared_ptr<Engine::Archive> archive, uint32_t dataVersion);

    const PuzzlePkg& Pkg() const { return _pkg; }
    uint32_t DataVersion() const { return _dataVersion; }
    /// Nothing for a level that is missing, unreadable or invalid.
    std::optional<Puzzle> Load(const PuzzleIndex& index) const;

private:
    PuzzleBundle(std::shared_ptr<Engine::Archive> archive, PuzzlePkg pkg, uint32_t dataVersion);

    std::shared_ptr<Engine::Archive> _archive;
    PuzzlePkg _pkg;
    uint32_t _dataVersion;
};
