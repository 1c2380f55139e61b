#pragma once

#include "levels/design/Dice.h"
#include "levels/design/Draft.h"

namespace Levels {

/// Puts a few cars into an empty lot so that none can leave before one has been shunted: four that block one another
/// in a ring, each with a wall behind it, and then others that get in the way until it takes `shunts` to undo.
/// Nothing if that was not reached.
std::optional<Draft> MakeGridlock(const Lot& empty, int shunts, Dice& dice);

}  // namespace Levels
