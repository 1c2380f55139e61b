#pragma once

#include <optional>
#include <string>

#include "game/level/rules/Solver.h"

namespace Levels {

/// The most pedestrians that a level may have: a player cannot keep an eye on more while clearing a lot.
inline constexpr size_t MAX_WALKERS = 2;

/// How far the solver may search to prove a level. A level that needs a longer search is more than a player can see
/// through; the generator allows itself 20 positions a shunt, so its levels need far fewer. The limit also bounds what
/// a hostile level can cost at its start.
inline constexpr SearchLimits PROVING_LIMITS{.shunts = 16, .positions = 2'000};

/// The first rule of play that the level breaks, in words for the log; nothing for a level that may be played. It must
/// be a sound record, every car must have a way out along its lane, the footpaths must run along the axes over free
/// cells, and the solver must win it, within `PROVING_LIMITS`, without putting a pedestrian at risk. The cheap rules
/// come first, so that most bad levels never reach the solver. The solution that proves the level goes to `proof`.
std::optional<std::string> FindBrokenRule(const Puzzle& puzzle, Solution* proof = nullptr);

}  // namespace Levels
