#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Indirect };

/// One finger in one frame. It has at most one phase a frame, so even the quickest tap is seen to begin and to end.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  ///< Screen pixels from the bottom left.
    Vec2 rawPosition{0};
    Vec2 deltaPosition{0};
    Vec2 startPosition{0};
    float deltaTime = 0;
    int tapCount = 1;
    TouchType type = TouchType::Direct;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The pointer and its primary button. The first finger on the screen moves it as the mouse does.
struct Mouse {
    Vec2 position{0};
    bool wentDown = false;
    bool isHeld = false;
    bool wentUp = false;
};

/// What the keyboard or an input method asks of a text field.
struct TextEvent {
    enum class Kind { Insert, Compose, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter };

    Kind kind = Kind::Insert;
    std::string text;  ///< UTF-8: what is typed or pasted, or the whole of an unfinished composition.
};

/// What the player does in this frame. The mouse counts as a finger.
namespace Input {

/// In the order in which the fingers came down.
std::span<const Touch> Touches();
const Mouse& GetMouse();
/// Notches of the mouse wheel; positive away from the player.
float Wheel();
/// How much the wheel spreads two fingers that are not there: 1 at rest, more to zoom in.
float WheelPinch();
bool BackKeyDown();
std::span<const TextEvent> TextEvents();
bool HasTouchScreen();

/// Asks for text, with the on-screen keyboard or input method shown near a rectangle of the screen.
void StartTextInput(Rect field);
void StopTextInput();
bool IsTakingText();
Rect TextField();

// The door: the window and the scripted player hand events in here, and the next frame sees them.
void PushFingerDown(int fingerId, Vec2 position);
void PushFingerMove(int fingerId, Vec2 position);
void PushFingerUp(int fingerId, Vec2 position);
/// Ends all touches without effect, as when the window loses them.
void PushCancel();
void PushHover(Vec2 position);
void PushWheel(float notches);
void PushBackKey();
void PushText(TextEvent event);
void SetHasTouchScreen(bool hasTouchScreen);

/// For the frame loop: turns what was pushed into this frame's state.
void BeginFrame();
/// Forgets every finger, the pointer, the text field and whatever was pushed, so that an engine started again sees
/// none of them. Whether the device has a touch screen stays as it was.
void Reset();

}  // namespace Input
}  // namespace Engine
