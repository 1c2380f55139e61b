#pragma once

namespace Engine {

class Window;

/// Hands what the system has reported to Input and Runtime: the mouse as a finger, Escape as the back key.
/// Returns whether the system asked for the picture again: the window was exposed, shown, restored or resized.
bool PumpWindowEvents(const Window& window);
/// Sleeps until the system has something to report.
void WaitForWindowEvents();

}  // namespace Engine
