/*
 * Reads the arguments of the waiting and input commands and passes them to the frame clock, the
 * gestures or the engine's input. Commands that push input themselves run a frame after it, so
 * that the game can act on it before the answer goes out.
 */
#include <stdexcept>

#include "drive/Commands.h"
#include "drive/Fingers.h"
#include "drive/Frames.h"
#include "drive/ObjectPaths.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

namespace Drive::Commands {
namespace {

constexpr int DRAG_FRAMES = 10;

/// Scripts count from the top left, as pictures do.
Engine::Vec2 ReadPoint(Arguments& arguments) {
    const float x = arguments.Number();
    return {x, Engine::Screen::Size().y - arguments.Number()};
}

}  // namespace

void Wait(Arguments& arguments, Answer& /*answer*/) {
    RunSeconds(arguments.Number());
}

void Until(Arguments& arguments, Answer& /*answer*/) {
    // The number is taken off the end first, because the path before it may hold blanks: "!Main
    // Menu 5" waits up to 5 s for "Main Menu" to be gone.
    const float seconds = arguments.TrailingNumber().value_or(USUAL_PATIENCE_SECONDS);
    const std::string awaited = arguments.Rest();
    const bool awaitsAbsence = awaited.starts_with('!');
    const std::string path = awaited.substr(awaitsAbsence ? 1 : 0);
    RunUntil([&] { return IsPresent(path) != awaitsAbsence; }, seconds, awaited);
}

void Tap(Arguments& arguments, Answer& /*answer*/) {
    Drive::Tap(arguments.StartsWithNumber() ? ReadPoint(arguments)
                                            : FindOnScreen(arguments.Rest()).screenRect.Center());
}

void Drag(Arguments& arguments, Answer& /*answer*/) {
    // Read in a statement of its own, as C++ does not fix the order in which a call's arguments
    // are evaluated.
    const Engine::Vec2 from = ReadPoint(arguments);
    Drive::Drag(from, ReadPoint(arguments), DRAG_FRAMES);
}

void Pinch(Arguments& arguments, Answer& /*answer*/) {
    Drive::Pinch(arguments.Number());
}

void Wheel(Arguments& arguments, Answer& /*answer*/) {
    // The hover goes first, so that the pointer is at the point when the wheel turns.
    Engine::Input::PushHover(ReadPoint(arguments));
    Engine::Input::PushWheel(arguments.Number());
    RunFrame();
}

void Back(Arguments& /*arguments*/, Answer& /*answer*/) {
    Engine::Input::PushBackKey();
    RunFrame();
}

void Type(Arguments& arguments, Answer& /*answer*/) {
    if (!Engine::Input::IsTakingText()) throw std::runtime_error("no field has the focus");
    Engine::Input::PushText({Engine::TextEvent::Kind::Insert, arguments.Rest()});
    RunFrame();
}

void Minimize(Arguments& arguments, Answer& /*answer*/) {
    const float seconds = arguments.Number();
    Engine::Runtime::OnBackground().Emit(true);
    Engine::Runtime::OnBackground().Emit(false);
    // The time away passes as one long step after the return, not as frames, and goes straight to
    // the runtime, past any frame wrapper.
    Engine::Runtime::Step(seconds);
}

}  // namespace Drive::Commands
