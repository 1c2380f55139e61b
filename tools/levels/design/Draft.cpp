#include "levels/design/Draft.h"

#include "game/level/rules/Fairness.h"

namespace Levels {
namespace {

/// A level that takes a long search is more than a player can see through, and dear to make as well.
constexpr int POSITIONS_PER_SHUNT = 20;

std::optional<Solution> SolveFairly(const Lot& lot, int maxShunts) {
    auto solution = Solve(lot, {.shunts = maxShunts, .positions = maxShunts * POSITIONS_PER_SHUNT});
    if (solution && !IsWalkable(lot, *solution)) return std::nullopt;
    return solution;
}

}  // namespace

std::optional<Draft> Draft::Start(Lot lot, int maxShunts) {
    auto solution = SolveFairly(lot, maxShunts);
    if (!solution) return std::nullopt;
    return Draft(std::move(lot), std::move(*solution));
}

bool Draft::Try(Lot changed, int moreShunts) {
    auto solution = SolveFairly(changed, _solution.shunts + moreShunts);
    if (!solution || solution->shunts < _solution.shunts) return false;
    _lot = std::move(changed);
    _solution = std::move(*solution);
    return true;
}

}  // namespace Levels
