/*
 * Renders a recipe's notes into one buffer and finishes it. The echo comes before the rumble
 * filter, so that the filter cleans both, and the end is then either folded into the loop or
 * trimmed and faded. The gain comes last because these steps change the peak and the loudness it
 * is measured from.
 */
#include "bake/sound/Mixdown.h"

#include <algorithm>

#include "bake/sound/Reverb.h"
#include "bake/sound/Voice.h"

namespace Bake::Sound {
namespace {

constexpr double HIGHEST_PEAK = -3.5;
constexpr double RUMBLE_CUTOFF = 35;
/// Time for the rumble filter to ring out.
constexpr double SETTLING_SECONDS = 0.1;
/// A tail this far below the peak is cut.
constexpr double INAUDIBLE = -56;
constexpr double FADE_IN_SECONDS = 0.001;
constexpr double FADE_OUT_SECONDS = 0.02;

Samples MixNotes(const Recipe& recipe) {
    Samples mix;
    for (const Note& note : recipe.notes) {
        const Samples sound = RenderNote(note);
        const size_t start = SampleCount(note.start);
        // The buffer grows to the latest end so far, and the new samples are zero.
        mix.resize(std::max(mix.size(), start + sound.size()));
        for (size_t index = 0; index < sound.size(); ++index) {
            mix[start + index] += sound[index];
        }
    }
    return mix;
}

void RemoveRumble(Samples& samples) {
    Filter filter(Filter::Pass::High);
    for (double& sample : samples) {
        sample = filter.Process(sample, RUMBLE_CUTOFF);
    }
}

/// What sounds past the end is heard at the start of the next round.
Samples WrapAround(const Samples& samples, size_t length) {
    Samples loop(length);
    for (size_t index = 0; index < samples.size(); ++index) {
        // In a loop of 100 samples, sample 250 lands on 50, so a long tail may go round several
        // times.
        loop[index % length] += samples[index];
    }
    return loop;
}

void TrimAndFade(Samples& samples) {
    // The floor is about 0.0016 of the peak. Trimming has to come before the fade, which would
    // otherwise be spent on the inaudible tail.
    const double floor = Peak(samples) * FromDecibels(INAUDIBLE);
    while (!samples.empty() && std::abs(samples.back()) <= floor) {
        samples.pop_back();
    }
    for (size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / SAMPLE_RATE;
        samples[index] *= Fade(time, FADE_IN_SECONDS);
        samples[samples.size() - 1 - index] *= Fade(time, FADE_OUT_SECONDS);
    }
}

/// The level of the strongest fifth of a second, weighted roughly as the ear does: less bass, more treble.
double Loudness(Samples samples) {
    constexpr double BASS_CUTOFF = 120;
    constexpr double TREBLE_CUTOFF = 1500;
    constexpr double TREBLE_BOOST = 0.6;
    constexpr double WINDOW_SECONDS = 0.2;

    // The weighting works on a copy, so the sound itself keeps its colour.
    Filter withoutBass(Filter::Pass::High);
    Filter treble(Filter::Pass::High);
    for (double& sample : samples) {
        sample = withoutBass.Process(sample, BASS_CUTOFF) + TREBLE_BOOST * treble.Process(sample, TREBLE_CUTOFF);
    }
    return StrongestLevel(samples, WINDOW_SECONDS);
}

}  // namespace

Samples Mixdown(const Recipe& recipe) {
    Samples samples = MixNotes(recipe);
    // Silence leaves here, before its peak and loudness would become divisors.
    if (Peak(samples) == 0) return {};

    // The added zeros are the space in which the echo and the filter ring out.
    samples.resize(samples.size() + SampleCount(SETTLING_SECONDS + (recipe.room ? recipe.room->seconds : 0)));
    if (recipe.room) AddReverb(samples, *recipe.room);
    RemoveRumble(samples);
    if (recipe.loopSeconds) {
        samples = WrapAround(samples, SampleCount(*recipe.loopSeconds));
    } else {
        TrimAndFade(samples);
    }
    // The smaller gain wins. For -20 dB, a loudness of 0.05 asks for a gain of 2, but a peak of
    // 0.5 allows only about 1.34.
    Scale(samples,
          std::min(FromDecibels(recipe.loudness) / Loudness(samples), FromDecibels(HIGHEST_PEAK) / Peak(samples)));
    return samples;
}

}  // namespace Bake::Sound
