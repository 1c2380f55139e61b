/*
 * Turns touch phases into car moves in two steps: a touch that begins on a movable car stores it
 * with the touch point, and later movement is measured from that point along the car's axis.
 */
#include "game/board/SwipeInput.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "game/board/Tags.h"
#include "game/cars/CarController.h"

void SwipeInput::Handle(const Engine::Touch& touch) {
    using enum Engine::TouchPhase;
    if (touch.phase == Began) {
        Pick(touch.position);
    } else if (_touchingCar && (touch.phase == Moved || touch.phase == Ended)) {
        Slide(touch);
    }
}

void SwipeInput::Pick(Engine::Vec2 point) {
    if (Engine::IsPointerOverInterface(point)) return;
    const auto hit = Engine::Raycast(Engine::Camera::Main()->ScreenPointToRay(point));
    if (!hit || !hit->collider->HasTag(Tags::CAR)) return;
    const auto car = hit->collider->Require<CarController>();
    if (!car->IsMovable()) return;
    _touchingCar = car;
    // Stored only with a successful pick, so a later swipe on open ground is still measured from
    // where the car was touched.
    _touchBeginPosition = point;
}

void SwipeInput::Slide(const Engine::Touch& touch) {
    using enum Orientation;
    const Engine::Vec2 point = touch.position;
    const bool isVertical = OrientationExtensions::IsVertical(_touchingCar->Data().Orientaion);
    const float offset = isVertical ? point.y - _touchBeginPosition.y : point.x - _touchBeginPosition.x;
    // The sign picks the direction: a vertical car touched at y 300 with the finger now at 290 has
    // an offset of -10 and goes South. Sideways movement counts for nothing.
    if (std::abs(offset) <= TOUCH_START_CAR_MIN_OFFSET) return;

    const Orientation rising = isVertical ? North : East;
    const Orientation falling = isVertical ? South : West;
    const bool canStart = _touchingCar->IsMovable();
    if (canStart) _touchingCar->StartMove(offset > 0 ? rising : falling);
    // A car that is only being brushed by another still goes if it comes free before the finger lifts.
    if (canStart || touch.IsOver()) _touchingCar = {};
}
