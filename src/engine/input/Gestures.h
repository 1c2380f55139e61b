#pragma once

#include "engine/input/Input.h"

namespace Engine {
class FingerFilter;
}

/// What several fingers do together, from the last frame to this one. Points are screen pixels.
namespace Engine::Gestures {

/// The origin without fingers.
Vec2 ScreenCenter(std::span<const Touch> fingers);
Vec2 LastScreenCenter(std::span<const Touch> fingers);

/// The fingers' last spread over their present one: below 1 as they spread, and 1 without a pinch.
float PinchRatio(std::span<const Touch> fingers);
/// The same for a filter's fingers, with the mouse wheel as two more of them.
float PinchRatio(FingerFilter& filter);

}  // namespace Engine::Gestures
