#pragma once

#include "levels/design/Dice.h"
#include "levels/design/Level.h"

namespace Levels {

/// Whether the lot has the size and the number of cars of a boss level.
bool IsBossSized(const Lot& lot);

/// A level that suits that place among the boss levels. The patterns take turns.
Level MakeBossLevel(int index, Dice& dice);

}  // namespace Levels
