#pragma once

#include <span>
#include <string>

#include "game/level/Puzzle.h"

namespace Levels {

/// An SVG picture of the levels from above, numbered from `firstNumber`, each with its figures. Cars that can leave
/// at once are green, those that the solution shunts are red, and a pedestrian's path is pink.
std::string DrawSheet(std::span<const Puzzle> levels, int firstNumber, int columns);

}  // namespace Levels
