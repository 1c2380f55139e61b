/*
 * Gathers events as they are pushed and turns them into the state of one frame. BeginFrame first
 * swaps in the wheel, back key and text, then advances the touches, and derives the mouse from
 * them last, so that order matters. Hovering and the text field skip the queue and take effect at
 * once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"

namespace Engine::Input {
namespace {

constexpr float PINCH_PER_NOTCH = 1.12F;

struct FingerEvent {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

/// What is counted for a single frame.
struct Impulses {
    float wheel = 0;
    bool backKey = false;
    std::vector<TextEvent> text;
};

std::vector<FingerEvent> s_pushedFingers;
Impulses s_pushed;
Impulses s_current;
std::vector<Touch> s_touches;
Mouse s_mouse;
std::optional<int> s_mouseFinger;
std::optional<Rect> s_textField;
bool s_hasTouchScreen = false;

/// False when the finger has already begun or ended in this frame, so that the event has to wait for the next.
bool Apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(s_touches, event.fingerId, &Touch::fingerId);
    if (touch == s_touches.end()) {
        // A move or lift of an unknown finger is used up without effect, so that it cannot block
        // the queue.
        if (event.phase == TouchPhase::Began) {
            s_touches.push_back({.fingerId = event.fingerId,
                                 .position = event.position,
                                 .rawPosition = event.position,
                                 .startPosition = event.position,
                                 .deltaTime = Clock::DeltaTime()});
        }
        return true;
    }
    // When a down and an up are pushed together, this frame shows Began, and the up waits for the
    // next one to show Ended.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    // Several moves in a frame add up: from x 10 to 15 to 22 the delta is 12.
    touch->deltaPosition += event.position - touch->position;
    touch->position = touch->rawPosition = event.position;
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    return true;
}

void AdvanceTouches() {
    // Has to come before the queue is applied, so that the same id can come down again as a new
    // touch.
    std::erase_if(s_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : s_touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2{0};
        touch.deltaTime = Clock::DeltaTime();
    }
    // Apply runs on the events in order up to the first that must wait. That one and all behind it
    // stay queued, those of other fingers too, which keeps the order of events.
    s_pushedFingers.erase(s_pushedFingers.begin(), std::ranges::find_if_not(s_pushedFingers, Apply));
}

void FollowFirstFinger() {
    // Clears the button but keeps the position, so the pointer rests where the finger left it.
    s_mouse = {.position = s_mouse.position};
    // A second finger does not take over when the first lifts: by the time it is at the front, it
    // is no longer beginning.
    if (!s_mouseFinger && !s_touches.empty() && s_touches.front().phase == TouchPhase::Began) {
        s_mouseFinger = s_touches.front().fingerId;
    }
    if (!s_mouseFinger) return;

    // The finger is sure to be found, because the id is reset in the frame its touch ends, one
    // frame before the touch is erased.
    const Touch& touch = *std::ranges::find(s_touches, *s_mouseFinger, &Touch::fingerId);
    // A canceled touch lets go of the button without setting wentUp.
    s_mouse = {touch.position, touch.phase == TouchPhase::Began, !touch.IsOver(), touch.phase == TouchPhase::Ended};
    if (touch.IsOver()) s_mouseFinger.reset();
}

}  // namespace

std::span<const Touch> Touches() {
    return s_touches;
}

const Mouse& GetMouse() {
    return s_mouse;
}

float Wheel() {
    return s_current.wheel;
}

float WheelPinch() {
    return std::pow(PINCH_PER_NOTCH, s_current.wheel);
}

bool BackKeyDown() {
    return s_current.backKey;
}

std::span<const TextEvent> TextEvents() {
    return s_current.text;
}

bool HasTouchScreen() {
    return s_hasTouchScreen;
}

void StartTextInput(Rect field) {
    s_textField = field;
}

void StopTextInput() {
    s_textField.reset();
}

bool IsTakingText() {
    return s_textField.has_value();
}

Rect TextField() {
    return s_textField.value_or(Rect{});
}

void PushFingerDown(int fingerId, Vec2 position) {
    s_pushedFingers.push_back({fingerId, TouchPhase::Began, position});
}

void PushFingerMove(int fingerId, Vec2 position) {
    s_pushedFingers.push_back({fingerId, TouchPhase::Moved, position});
}

void PushFingerUp(int fingerId, Vec2 position) {
    s_pushedFingers.push_back({fingerId, TouchPhase::Ended, position});
}

void PushCancel() {
    // Downs that still wait are dropped too, so those fingers never appear.
    s_pushedFingers.clear();
    for (const Touch& touch : s_touches) {
        s_pushedFingers.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
    }
}

void PushHover(Vec2 position) {
    if (!s_mouseFinger) s_mouse.position = position;
}

void PushWheel(float notches) {
    s_pushed.wheel += notches;
}

void PushBackKey() {
    s_pushed.backKey = true;
}

void PushText(TextEvent event) {
    s_pushed.text.push_back(std::move(event));
}

void SetHasTouchScreen(bool hasTouchScreen) {
    s_hasTouchScreen = hasTouchScreen;
}

void BeginFrame() {
    s_current = std::exchange(s_pushed, {});
    AdvanceTouches();
    FollowFirstFinger();
}

void Reset() {
    s_pushedFingers.clear();
    s_pushed = {};
    s_current = {};
    s_touches.clear();
    s_mouse = {};
    s_mouseFinger.reset();
    s_textField.reset();
}

}  // namespace Engine::Input
