#pragma once

#include <string>

#include "game/level/rules/Lot.h"

namespace Levels {

/// Equal for two lots whose cars stand alike when one is turned or mirrored. Walls, obstacles, pedestrians and the
/// way that cars face are left out: a change in those alone does not make a new level.
std::string Fingerprint(const Lot& lot);

}  // namespace Levels
