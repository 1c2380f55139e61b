#pragma once

#include <string>

#include "play/support/ChildProcess.h"

/// An X server of the test's own, which the programs started after it use, with a mouse to work it.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Waits for the game's window, and directs the other calls at it.
    void FindWindow();
    /// Points are pixels from the window's top left.
    void DragMouse(int fromX, int fromY, int toX, int toY) const;
    void Resize(int width, int height) const;
    /// As its close button would.
    void CloseWindow() const;

private:
    ChildProcess _server;
    std::string _window;
};
