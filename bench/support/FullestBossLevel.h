#pragma once

#include "game/level/Puzzle.h"

/// The built-in level with the most cars.
const Puzzle& FullestBossLevel();
