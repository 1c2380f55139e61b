#pragma once

#include "game/level/Puzzle.h"

/// A lot that keeps every rule but one: no car can ever leave. A tight ring of cars hems in lanes of cars that can be
/// shunted in any order, so the solver searches as far as it is allowed before it gives up.
Puzzle GreatGridlock(int width, int height);
