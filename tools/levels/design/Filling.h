#pragma once

#include "levels/design/Dice.h"
#include "levels/design/Draft.h"

namespace Levels {

/// Plays the level backwards: cars drive in from the edges until they cover that share or no more can. Each could
/// leave again the way it came, so a lot that could be won still can. They park close, and in the way of others.
void DriveIn(Lot& lot, int coverPercent, Dice& dice);

/// Parks cars in the gaps that none could drive into, where the level stays winnable.
void FillGaps(Draft& draft, int coverPercent, Dice& dice);

}  // namespace Levels
