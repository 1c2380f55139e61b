#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/Input.h"
#include "framework/bases/TeskSingleton.h"

namespace InputWrapper {

/// This frame's touches: the real ones, or on a device without a touch screen one made from the mouse.
namespace Input {

int touchCount();
/// For an index below touchCount.
Engine::Touch GetTouch(int index);

}  // namespace Input

/// Turns the mouse's primary button into a finger.
class SimulateTouchWithMouse : public TeskSingleton<SimulateTouchWithMouse> {
public:
    /// None while the button is up.
    const std::optional<Engine::Touch>& CurrentTouch();

private:
    void Update();

    int64_t _lastUpdateFrame = -1;
    Engine::Vec2 _lastPosition{0};
    Engine::Vec2 _startPosition{0};
    std::optional<Engine::Touch> _touch;
};

}  // namespace InputWrapper
