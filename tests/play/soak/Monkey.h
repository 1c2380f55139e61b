#pragma once

#include <deque>
#include <string>

#include "engine/core/Math.h"
#include "play/soak/Dice.h"

namespace Drive {
class Driver;
}

/// A player without a plan. It does all that fingers and keys can do, at any moment and faster than a person could.
class Monkey {
public:
    Monkey(Drive::Driver& driver, uint64_t seed) : _driver(driver), _dice(seed) {}

    /// Does one thing, and then lets a little time pass, or none.
    void Act();
    /// The latest things that it did, a line each.
    std::string Diary() const;

private:
    void TapControl();
    void FollowThrough();
    void TapAnywhere();
    void TapInBurst();
    void TapWithTwoFingers();
    void HoldControl();
    void SwipeCars();
    void Drag();
    void Zoom();
    void PressKeys();
    void PressBack();
    void Minimize();
    void Draw();
    void Linger();

    Engine::Vec2 AnyPoint();
    /// A point on a control, if there is one.
    Engine::Vec2 AimAtControl();
    void RunFrames(int atMost);
    void Command(const std::string& line);
    void Note(const std::string& deed);

    Drive::Driver& _driver;
    Dice _dice;
    std::deque<std::string> _diary;
};
