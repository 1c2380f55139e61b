/*
 * Formats a level's place with a trailing space, such as "14 : B2 ".
 */
#include "game/level/PuzzleIndex.h"

#include <fmt/core.h>

std::string PuzzleIndex::ToString() const {
    return fmt::format("{} : {}{} ", GlobalIndex, IsBoss ? 'B' : 'C', Index);
}
