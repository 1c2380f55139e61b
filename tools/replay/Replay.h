#pragma once

#include <vector>

#include "game/level/Puzzle.h"

/// Proves that levels can be won in the game itself, and not only under the solver's rules.
namespace Replay {

/// The classic levels of the built-in package and then its boss levels, each with an index.
std::vector<Puzzle> ShippedLevels();

/// Loads the level into the running game and plays the solver's solution by touch. Throws `std::runtime_error`, saying
/// what went otherwise, unless every move ends as the solver says and the level is won.
void PlaySolution(const Puzzle& puzzle);
/// The same for the level that is up, whose pedestrians must have only just come.
void WinCurrentLevel();

}  // namespace Replay
