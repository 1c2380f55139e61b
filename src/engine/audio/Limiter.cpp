#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine {

void Limiter::Process(std::span<float> samples) {
    // Far longer than a wave of the lowest note, so that the gain does not follow the wave and distort it.
    constexpr float RELEASE_SECONDS = 0.4F;
    constexpr float RELEASE = 1.0F - 1.0F / (RELEASE_SECONDS * AudioClip::SAMPLE_RATE);

    for (float& sample : samples) {
        _level = std::max({std::abs(sample), _level * RELEASE, CEILING});
        sample *= CEILING / _level;
    }
}

}  // namespace Engine
