#pragma once

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Bake::Sound {

/// Mono sound; full scale is 1.
using Samples = std::vector<double>;

inline constexpr double SAMPLE_RATE = Engine::AudioClip::SAMPLE_RATE;
/// Nothing is made above this, so that nothing folds back into what can be heard.
inline constexpr double HIGHEST_FREQUENCY = 18'000;
inline constexpr double TURN = 2 * std::numbers::pi;

inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

inline double FromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

inline double FromSemitones(double semitones) {
    return std::exp2(semitones / 12);
}

/// Rises from 0 to 1 without a corner as `elapsed` reaches `duration`.
double Fade(double elapsed, double duration);
double Peak(std::span<const double> samples);
/// The root mean square of the strongest stretch of that length.
double StrongestLevel(std::span<const double> samples, double seconds);
void Scale(std::span<double> samples, double factor);

}  // namespace Bake::Sound
