#pragma once

#include "game/level/rules/Solver.h"

namespace Levels {

/// A level in the making, which can be won at every step: a change is kept only once the solver has passed it.
class Draft {
public:
    /// Nothing for a lot that cannot be won with at most that many shunts.
    static std::optional<Draft> Start(Lot lot, int maxShunts);

    const Lot& Current() const { return _lot; }
    const Solution& Solved() const { return _solution; }

    /// Takes the changed lot if it can be won, and needs no fewer shunts than before and at most `moreShunts` more.
    bool Try(Lot changed, int moreShunts = 0);

private:
    Draft(Lot lot, Solution solution) : _lot(std::move(lot)), _solution(std::move(solution)) {}

    Lot _lot;
    Solution _solution;
};

}  // namespace Levels
