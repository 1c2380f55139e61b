#pragma once

#include "levels/design/Dice.h"
#include "levels/design/Draft.h"
#include "levels/design/Symmetry.h"

namespace Levels {

/// Walls off easy ways out, so that cars have to wait for others and leave the long way. It aims at that share
/// of the way round the lot, and may fall short.
void AddWalls(Draft& draft, int percent, Symmetry symmetry, Dice& dice);

/// Puts up to that many obstacles, each with its mirror images, on free cells that the level can do without.
void AddObstacles(Draft& draft, int count, Symmetry symmetry, Dice& dice);

}  // namespace Levels
