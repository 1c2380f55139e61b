/*
 * Translates SDL's events into calls on Input and Runtime. PumpWindowEvents first matches the
 * system's text input to what Input wants, then drains the queue through Dispatch, which picks a
 * handler by event type. The left mouse button plays the part of one more finger, and pointer
 * positions are turned into screen pixels by the Window on the way. The result tells the caller
 * whether the window's picture may have to be drawn again.
 */
#include "engine/device/WindowEvents.h"

#include <algorithm>
#include <array>
#include <memory>

#include <SDL.h>

#include "engine/device/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

/// Real fingers are numbered from 0.
constexpr int MOUSE_FINGER = -1;

using Kind = TextEvent::Kind;
using EditKey = std::pair<SDL_Keycode, Kind>;
constexpr std::array<EditKey, 10> EDIT_KEYS{{{SDLK_BACKSPACE, Kind::Backspace},
                                             {SDLK_DELETE, Kind::Delete},
                                             {SDLK_LEFT, Kind::Left},
                                             {SDLK_RIGHT, Kind::Right},
                                             {SDLK_UP, Kind::Up},
                                             {SDLK_DOWN, Kind::Down},
                                             {SDLK_HOME, Kind::Home},
                                             {SDLK_END, Kind::End},
                                             {SDLK_RETURN, Kind::Enter},
                                             {SDLK_KP_ENTER, Kind::Enter}}};

/// Takes over a text that SDL has allocated.
std::string TakeText(char* text) {
    // The string is built before the owner frees the buffer, so the result does not point into
    // SDL's memory. A null text gives an empty string.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, &SDL_free);
    return text != nullptr ? text : "";
}

void OnKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const bool isPaste = (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) || key == SDLK_PASTE ||
                         (key == SDLK_INSERT && (event.keysym.mod & KMOD_SHIFT) != 0);
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // Key repeats are skipped, so holding the key down counts as one press.
        if (event.repeat == 0) Input::PushBackKey();
    } else if (isPaste) {
        // The clipboard is read only while a field takes text. Without one the paste key does
        // nothing, since this branch has already claimed it.
        if (Input::IsTakingText()) Input::PushText({Kind::Insert, TakeText(SDL_GetClipboardText())});
    } else if (const auto* edit = std::ranges::find(EDIT_KEYS, key, &EditKey::first); edit != EDIT_KEYS.end()) {
        Input::PushText({edit->second});
    }
}

void OnMouseButton(const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto push = event.state == SDL_PRESSED ? Input::PushFingerDown : Input::PushFingerUp;
    push(MOUSE_FINGER, window.ToScreen({event.x, event.y}));
}

void OnMouseMotion(const SDL_MouseMotionEvent& event, const Window& window) {
    const Vec2 position = window.ToScreen({event.x, event.y});
    // The motion event carries the buttons held, so a drag moves the mouse finger, and motion
    // without the left button is a hover.
    if ((event.state & SDL_BUTTON_LMASK) != 0) {
        Input::PushFingerMove(MOUSE_FINGER, position);
    } else {
        Input::PushHover(position);
    }
}

void OnFinger(const SDL_TouchFingerEvent& event, const Window& window, void (*push)(int, Vec2)) {
    // Leaves out touchpads, whose positions refer to the pad and not to the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Input::SetHasTouchScreen(true);
    // SDL gives finger positions as shares of the window: 0.5, 0.25 in a window of 500 by 480 is
    // 250, 120, which ToScreen then converts like a mouse position.
    push(static_cast<int>(event.fingerId), window.ToScreen(Vec2{event.x, event.y} * window.Size()));
}

bool AsksForThePicture(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
    default: return false;
    }
}

void Dispatch(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_QUIT: return Runtime::Quit();
    case SDL_KEYDOWN: return OnKeyDown(event.key);
    case SDL_TEXTINPUT: return Input::PushText({Kind::Insert, event.text.text});
    case SDL_TEXTEDITING: return Input::PushText({Kind::Compose, event.edit.text});
    // Unlike the plain editing event, which holds its text inside itself, this one carries an
    // allocated buffer that the receiver has to free.
    case SDL_TEXTEDITING_EXT: return Input::PushText({Kind::Compose, TakeText(event.editExt.text)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button, window);
    case SDL_MOUSEMOTION: return OnMouseMotion(event.motion, window);
    case SDL_MOUSEWHEEL: return Input::PushWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return OnFinger(event.tfinger, window, Input::PushFingerDown);
    case SDL_FINGERMOTION: return OnFinger(event.tfinger, window, Input::PushFingerMove);
    case SDL_FINGERUP: return OnFinger(event.tfinger, window, Input::PushFingerUp);
    default: return;
    }
}

/// The system's keyboard and input method are on only while a field wants them.
void FollowTextInput(const Window& window) {
    if (Input::IsTakingText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!Input::IsTakingText()) return SDL_StopTextInput();

    const Rect field = Input::TextField();
    // The screen's y grows upwards and the window's downwards, so YMax is the top edge and the
    // size comes out positive.
    const glm::ivec2 topLeft = window.ToWindow({field.XMin(), field.YMax()});
    const glm::ivec2 size = glm::ivec2(window.ToWindow({field.XMax(), field.YMin()})) - topLeft;
    const SDL_Rect place{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

}  // namespace

bool PumpWindowEvents(const Window& window) {
    FollowTextInput(window);
    bool asksForThePicture = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT && AsksForThePicture(event.window)) asksForThePicture = true;
        Dispatch(event, window);
    }
    return asksForThePicture;
}

void WaitForWindowEvents() {
    // With a null pointer SDL leaves the event in the queue, where the next PumpWindowEvents finds
    // it.
    SDL_WaitEvent(nullptr);
}

}  // namespace Engine
