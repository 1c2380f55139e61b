#pragma once

#include "levels/design/Level.h"

namespace Levels {

inline constexpr int TUTORIAL_LEVELS = 3;

/// The levels that the tutorial's hand leads through, laid out by hand.
Level MakeTutorialLevel(int index);

}  // namespace Levels
