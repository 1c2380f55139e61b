#pragma once

#include <functional>

namespace Engine {

class Window;

/// Runs and draws frames in the window, at the target rate, until the game quits. While the window is minimised the
/// game stands still and is silent, as it does in a phone's background. `afterFirstFrame` is for work that should not
/// keep the window blank.
void RunWindowLoop(Window& window, std::function<void()> afterFirstFrame);
/// Draws a frame and presents it, unless nothing on it changed and the system still shows the last one; `mustShow` says
/// that it does not. Returns whether it presented.
bool ShowFrame(Window& window, bool mustShow = false);

}  // namespace Engine
