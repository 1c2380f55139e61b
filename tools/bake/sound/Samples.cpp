/*
 * Measures and scales whole buffers of samples, and shapes the fades applied to them.
 */
#include "bake/sound/Samples.h"

#include <algorithm>

namespace Bake::Sound {

double Fade(double elapsed, double duration) {
    // Half a cosine wave, which is 0.5 halfway. Comparing first also lets a duration of zero give
    // 1 without a division.
    return elapsed >= duration ? 1 : (1 - std::cos(std::numbers::pi * elapsed / duration)) / 2;
}

double Peak(std::span<const double> samples) {
    double peak = 0;
    for (const double sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double StrongestLevel(std::span<const double> samples, double seconds) {
    const size_t window = SampleCount(seconds);
    double energy = 0;
    double most = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        // The window slides by adding the newest square and dropping the oldest.
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        most = std::max(most, energy);
    }
    // A sound shorter than the window is still averaged over all of it, and so counts as quieter.
    return std::sqrt(most / static_cast<double>(window));
}

void Scale(std::span<double> samples, double factor) {
    for (double& sample : samples) {
        sample *= factor;
    }
}

}  // namespace Bake::Sound
