#pragma once

/// When the cars of a level jump onto the board, in turns: a classic level's cars one a turn, in level order; a boss
/// level's in rings from the centre outwards, the ring of a car being the larger of its distances from the centre in
/// cells. Play begins once the last turn has come.
///
/// The turns keep their usual pace on every lot that a package is likely to hold. A lot with so many turns that this
/// pace would keep the player waiting longer than `LONGEST_SECONDS` has them come closer together instead, so that even
/// the largest lot that a package may hold takes a swipe within a few seconds.
class JumpInSchedule {
public:
    /// From the first turn to the start of play, at most.
    static constexpr float LONGEST_SECONDS = 2.5F;
    static constexpr float CLASSIC_INTERVAL = 0.04F;
    static constexpr float BOSS_INTERVAL = 0.05F;

    /// A classic level counts its cars; a boss level, half its rows.
    JumpInSchedule(bool isBoss, int turns);

    /// Between one turn and the next, in seconds.
    float Interval() const { return _interval; }
    /// From the first turn to that one.
    float DelayOf(float turn) const { return _interval * turn; }
    /// From the first turn until play begins.
    float UntilPlay() const { return _interval * static_cast<float>(_turns); }

private:
    int _turns;
    float _interval;
};
