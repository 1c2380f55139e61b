#pragma once

#include <functional>

namespace Engine {

class Window;

/// Runs and draws frames in the window, at the target rate, until the game quits. While the window is minimised the
/// game stands still and is silent, as it does in a phone's background. `afterFirstFrame` is for work that should not
/// keep the window blank.
void RunWindowLoop(Window& window, std::function<void()> afterFirstFrame);

}  // namespace Engine
