#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
struct Touch;
}
class CarController;

/// Turns a finger into moves: coming down on a car picks it, and sliding along that car's axis starts it.
///
/// A pick outlives its touch, so a tap on a car and then a swipe on the open ground moves the car too.
class SwipeInput {
public:
    /// A swipe must be longer than this many pixels.
    static constexpr float TOUCH_START_CAR_MIN_OFFSET = 1;

    void Handle(const Engine::Touch& touch);

private:
    void Pick(Engine::Vec2 point);
    void Slide(const Engine::Touch& touch);

    Engine::Ref<CarController> _touchingCar;
    Engine::Vec2 _touchBeginPosition{0};
};
