#pragma once

#include "engine/core/Math.h"

/// A component takes touches by also deriving from one of these. An event goes to the topmost graphic under the finger
/// and climbs from there to the first object with a handler; nothing beneath that graphic hears of it.
namespace Engine {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears the end of every press on its object: the finger has lifted, was lost, or has begun to drag something else.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A click is a press that ends on the object where it began. Moving beyond the drag threshold cancels it wherever
/// there is something to drag: under a DragHandler, and on a world canvas, whose camera may pan.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A finger has come down that may go on to drag.
    virtual void OnTouched() {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// Every frame of the drag, also when the finger rests.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;
};

}  // namespace Engine
