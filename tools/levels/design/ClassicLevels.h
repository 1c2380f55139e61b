#pragma once

#include "levels/design/Dice.h"
#include "levels/design/Level.h"

namespace Levels {

/// The levels before this one each bring something new, and keep their order.
inline constexpr int OPENING_LEVELS = 29;
inline constexpr int MIN_COVER_PERCENT = 65;
inline constexpr Area LARGEST_CLASSIC_LOT{.width = 14, .height = 18};

/// What is asked of every level after the opening: a well covered, tight lot with all lengths and both axes.
bool IsFullPuzzle(const Level& level);

/// A level that suits that place among the classic levels.
Level MakeClassicLevel(int index, Dice& dice);

}  // namespace Levels
