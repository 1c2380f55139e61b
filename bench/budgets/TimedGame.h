#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "support/BenchScreen.h"

/// What one frame cost. Times are in milliseconds.
struct FrameCost {
    double update = 0;
    double whole = 0;  ///< Its update, drawing and presenting.
    double drawCalls = 0;
    double triangles = 0;
};

using Frames = std::vector<FrameCost>;

/// One figure of each frame.
std::vector<double> Each(const Frames& frames, double FrameCost::*figure);

/// The real game under the scripted player, with a stopwatch on its frames.
class TimedGame {
public:
    explicit TimedGame(bool isOffscreen);

    /// A command of the scripted player. Throws if it fails.
    void Do(const std::string& command);
    /// Draws and times the frames that the play runs with at least so many cars moving, up to five seconds of them.
    Frames Record(const std::function<void()>& play, int movingCars = 0);
    void Draw() { _screen.Draw(); }

    /// Runs until the level that is being loaded takes swipes.
    void WaitForCars();
    /// Swipes the cars out, with up to so many under way at once, until the level is over.
    void Solve(int carsAtOnce);
    /// The floor's frame time.
    double MeasureFloor();

private:
    BenchScreen _screen;
    Drive::Driver _driver;
};
