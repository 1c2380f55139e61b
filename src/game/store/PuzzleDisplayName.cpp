/*
 * Makes a level's localized title, with numbers counted from 1: Index 0 shows as 1.
 */
#include "game/level/Puzzle.h"
#include "shell/locale/TextUtils.h"

std::string Puzzle::GetDisplayName() const {
    return TextUtils::GetLocalizedString(Index.IsBoss ? "PuzzleIndicator-Bonus" : "PuzzleIndicator-classic",
                                         {std::to_string(int64_t{Index.Index} + 1)});
}
