#pragma once

#include <filesystem>
#include <vector>

#include "game/level/Puzzle.h"

namespace Levels {

/// The levels of a package, each list in the order of play.
struct Package {
    static constexpr int BOSS_BEGIN = 19;
    static constexpr int BOSS_INTERVAL = 5;

    std::vector<Puzzle> classic;
    std::vector<Puzzle> boss;

    /// Both throw `std::runtime_error`. The same levels always give the same bytes.
    static Package Read(const std::filesystem::path& file);
    void Write(const std::filesystem::path& file) const;
};

}  // namespace Levels
