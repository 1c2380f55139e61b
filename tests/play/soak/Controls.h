#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// What a finger can operate on the screen just now.
namespace Controls {

struct Target {
    std::string path;
    Engine::Vec2 point;  ///< Where a tap reaches it.
    bool isVisible = true;

    bool Is(std::string_view tail) const { return path.ends_with("/" + std::string(tail)); }
};

/// The controls that answer and that nothing covers, in drawing order.
std::vector<Target> Reachable();
/// Taps the visible control with that end of a path. False if there is none within reach.
bool TryTap(std::string_view tail);

}  // namespace Controls
