/*
 * Shortens the interval when the turns would outlast the cap: 100 classic turns come every 0.025
 * seconds, not 0.04.
 */
#include "game/board/JumpInSchedule.h"

#include <algorithm>

JumpInSchedule::JumpInSchedule(bool isBoss, int turns)
    : _turns(std::max(turns, 0)), _interval(isBoss ? BOSS_INTERVAL : CLASSIC_INTERVAL) {
    if (DelayOf(static_cast<float>(_turns)) > LONGEST_SECONDS) _interval = LONGEST_SECONDS / static_cast<float>(_turns);
}
