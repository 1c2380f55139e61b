/*
 * Starts a private Xvfb server, then works its mouse and windows through short xdotool runs, or
 * through Xlib for the close message. The constructor puts the server's number into DISPLAY, so
 * programs started later, xdotool among them, connect there. FindWindow has to come before the
 * other window calls, because they pass on the window id that it stores.
 */
#include "play/support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <X11/Xlib.h>
#include <fmt/core.h>

namespace {

/// Returns the first line that xdotool prints.
std::string RunXdotool(const std::string& commands) {
    ChildProcess xdotool({"sh", "-c", "timeout 30 xdotool " + commands});
    // A command that prints nothing gives an empty string; only the exit status decides whether it
    // failed.
    std::string output = xdotool.ReadLine().value_or("");
    if (xdotool.Finish() != 0) throw std::runtime_error("xdotool failed at: " + commands);
    return output;
}

}  // namespace

VirtualDisplay::VirtualDisplay() : _server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1400x1100x24"}) {
    // Told to use descriptor 1, the server picks a free display number and prints it once it is
    // ready, so this read is also the wait for its start.
    const std::optional<std::string> number = _server.ReadLine();
    if (!number) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + *number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    // Ended gently, it removes its socket.
    _server.Signal(SIGTERM);
    _server.Finish();
}

void VirtualDisplay::FindWindow() {
    _window = RunXdotool("search --sync --onlyvisible --name '^Kestrane$'");
    RunXdotool(fmt::format("windowmove {0} 0 0 windowfocus {0}", _window));
}

void VirtualDisplay::DragMouse(int fromX, int fromY, int toX, int toY) const {
    RunXdotool(fmt::format("mousemove --window {0} {1} {2} mousedown 1 mousemove --window {0} {3} {4} mouseup 1",
                           _window, fromX, fromY, toX, toY));
}

void VirtualDisplay::Resize(int width, int height) const {
    RunXdotool(fmt::format("windowsize --sync {} {} {}", _window, width, height));
}

void VirtualDisplay::CloseWindow() const {
    // There is no window manager here, so the test sends the message that one would.
    Display* display = XOpenDisplay(nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(_window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 means that the data is read as longs, hence the atom in `l[0]`.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // XSendEvent only queues the message; closing the connection also flushes it to the server.
    XCloseDisplay(display);
}
