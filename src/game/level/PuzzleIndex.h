#pragma once

#include <string>

/// A level's place in the order of play.
struct PuzzleIndex {
    bool IsBoss = false;
    int Index = 0;        ///< Among the classic or among the boss levels, from 0.
    int GlobalIndex = 0;  ///< Among all levels, from 0.

    std::string ToString() const;
    bool operator==(const PuzzleIndex&) const = default;
};
