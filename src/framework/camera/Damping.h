#pragma once

#include <algorithm>
#include <cmath>

/// The share of the remaining way that a damped value goes in so many seconds. A negative damping is instant.
inline float DampingFactor(float damping, float seconds) {
    return damping < 0 ? 1 : std::clamp(1 - std::exp(-damping * seconds), 0.0F, 1.0F);
}
