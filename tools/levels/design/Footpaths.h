#pragma once

#include "levels/design/Dice.h"
#include "levels/design/Draft.h"

namespace Levels {

/// Lays a straight or bent path over free cells and apart from other paths. False if it found no room.
bool LayFootpath(Lot& lot, Dice& dice);

/// Whether every pedestrian is in the way of enough moves to matter.
bool WalkersMatter(const Draft& draft);

}  // namespace Levels
