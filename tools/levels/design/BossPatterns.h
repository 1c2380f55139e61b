#pragma once

#include "levels/design/Dice.h"
#include "levels/design/Pattern.h"

/// The figures that boss lots are drawn in. Each takes an even width and height, and varies with the dice.
/// None asks whether its lot can be won.
namespace Levels::BossPatterns {

/// Rings within rings, of queues or of cars side by side.
Pattern Rings(int width, int height, Dice& dice);
/// One or two queues that wind inwards.
Pattern Spiral(int width, int height, Dice& dice);
/// A chequerboard of blocks that lie across one another. It may come out a little smaller than asked.
Pattern Quilt(int width, int height, Dice& dice);
/// Herringbone, mirrored into diamonds or a saltire.
Pattern Parquet(int width, int height, Dice& dice);
/// A shape of upright cars on a ground of level ones.
Pattern Emblem(int width, int height, Dice& dice);

}  // namespace Levels::BossPatterns
