#pragma once

#include "levels/rules/Solver.h"

namespace Levels {

/// Whether a patient player can follow the solution without hitting a pedestrian or trapping one: paths run along the
/// axes over free cells, a move sweeps at most one of them and leaves her room to stand, and no shunt ends on one.
bool IsWalkable(const Lot& lot, const Solution& solution);

/// How many moves of the solution sweep the path.
int Crossings(const GrandmaData& walker, const Solution& solution);

/// Whether the tutorial's hand can lead through the level. Its view is coarser than the rules: to it a lane is a cell
/// wider on both sides, and it knows neither shunts, obstacles nor pedestrians well enough to be shown any.
bool SuitsTutorialHand(const Lot& lot);

}  // namespace Levels
