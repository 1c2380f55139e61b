/*
 * Reduces a set of touches to a center and a spread, each measured through a function pointer at
 * the present positions or at those of the last frame. The pinch is the ratio of the two spreads.
 */
#include "engine/input/Gestures.h"

#include "engine/input/FingerFilter.h"

namespace Engine::Gestures {
namespace {

/// In pixels. Fingers closer than this tell nothing of a pinch.
constexpr float MIN_SPREAD = 1;

using PointOf = Vec2 (*)(const Touch&);

Vec2 Present(const Touch& finger) {
    return finger.position;
}

Vec2 Last(const Touch& finger) {
    // A finger that has just begun has no delta, so it adds no motion in its first frame.
    return finger.position - finger.deltaPosition;
}

Vec2 Center(std::span<const Touch> fingers, PointOf pointOf) {
    Vec2 center{0};
    for (const Touch& finger : fingers) {
        center += pointOf(finger) / static_cast<float>(fingers.size());
    }
    return center;
}

float Spread(std::span<const Touch> fingers, PointOf pointOf) {
    const Vec2 center = Center(fingers, pointOf);
    float spread = 0;
    for (const Touch& finger : fingers) {
        spread += glm::distance(pointOf(finger), center);
    }
    return spread;
}

}  // namespace

Vec2 ScreenCenter(std::span<const Touch> fingers) {
    return Center(fingers, Present);
}

Vec2 LastScreenCenter(std::span<const Touch> fingers) {
    return Center(fingers, Last);
}

float PinchRatio(std::span<const Touch> fingers) {
    const float last = Spread(fingers, Last);
    const float present = Spread(fingers, Present);
    // Two fingers going from 100 to 200 pixels apart have spreads of 100 and 200, which gives 0.5.
    return last < MIN_SPREAD || present < MIN_SPREAD ? 1 : last / present;
}

float PinchRatio(FingerFilter& filter) {
    const bool isWheeled = Input::Wheel() != 0 && filter.Accepts(Input::GetMouse().position);
    // Divides because the wheel factor grows as the ratio shrinks: one notch gives 1 / 1.12, about
    // 0.89.
    return PinchRatio(filter.UpdateAndGetFingers()) / (isWheeled ? Input::WheelPinch() : 1);
}

}  // namespace Engine::Gestures
