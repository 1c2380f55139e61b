#pragma once

#include "game/level/rules/Solver.h"

namespace Levels {

/// Whether the pedestrians' paths run along the axes over free cells. Nothing in a move can make up for one that does
/// not, so it is worth asking before a solution is sought.
bool HasClearFootpaths(const Lot& lot);

/// Whether a patient player can follow the solution without hitting a pedestrian or trapping one: paths run along the
/// axes over free cells, a move sweeps at most one of them and leaves her room to stand, and no shunt ends on one.
bool IsWalkable(const Lot& lot, const Solution& solution);

/// How many moves of the solution sweep the path.
int Crossings(const GrandmaData& walker, const Solution& solution);

}  // namespace Levels
