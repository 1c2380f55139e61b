#pragma once

#include "levels/design/Level.h"

namespace Levels {

inline constexpr int TUTORIAL_LEVELS = 3;

/// The levels that the tutorial's hand leads through, laid out by hand.
Level MakeTutorialLevel(int index);

/// Whether the tutorial's hand can lead through the level. Its view is coarser than the rules: to it a lane is a cell
/// wider on both sides, and it knows neither shunts, obstacles nor pedestrians well enough to be shown any.
bool SuitsTutorialHand(const Lot& lot);

}  // namespace Levels
