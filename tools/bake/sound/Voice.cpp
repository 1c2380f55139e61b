/*
 * Renders one note in a fixed order: oscillator, filters, envelope, gain. The oscillator fills the
 * samples with noise or with the sum of the timbre's partials, each filter then reworks the result
 * of the one before it, and the envelope shapes what is left. The level is measured last, so
 * nothing earlier changes how loud the note ends up. An endless note has its rates fitted to its
 * length and its filters run twice, so that its end leads back into its start.
 */
#include "bake/sound/Voice.h"

#include <random>

namespace Bake::Sound {
namespace {

constexpr double MOMENT_SECONDS = 0.02;

double Fraction(double value) {
    return value - std::floor(value);
}

/// A sawtooth whose jump is rounded over two samples, which takes most of the aliasing out of it.
double Saw(double cycles, double cyclesPerSample) {
    // Without the correction the wave would leap from 1 to -1. With it both sides of the jump meet
    // at 0: phase 0 gives -1 + 1. At 0.1 cycles per sample, phase 0.05 gives -0.9 + 0.25 = -0.65.
    const double phase = Fraction(cycles);
    const double sinceJump = std::max(0.0, 1 - phase / cyclesPerSample);
    const double untilJump = std::max(0.0, 1 - (1 - phase) / cyclesPerSample);
    return 2 * phase - 1 + sinceJump * sinceJump - untilJump * untilJump;
}

double Shape(Wave wave, double cycles, double cyclesPerSample) {
    switch (wave) {
    // The quarter cycle makes the triangle start at 0 and rise to 1 at cycle 0.25, as the sine
    // does.
    case Wave::Triangle: return 1 - 4 * std::abs(Fraction(cycles + 0.25) - 0.5);
    case Wave::Saw: return Saw(cycles, cyclesPerSample);
    // Two saws half a cycle apart cancel each other's slope: at cycle 0.25 this is -0.5 - 0.5 =
    // -1, at 0.75 it is 1.
    case Wave::Square: return Saw(cycles, cyclesPerSample) - Saw(cycles + 0.5, cyclesPerSample);
    default: return std::sin(TURN * cycles);
    }
}

/// In an endless note everything that swings has to do so a whole number of times.
double Fit(double hertz, const Timbre& timbre) {
    // 2.3 Hz over 2 seconds makes 4.6 swings, rounded to 5, hence 2.5 Hz. Less than half a swing
    // rounds to 0 and stands still.
    return timbre.isEndless ? std::round(hertz * timbre.length) / timbre.length : hertz;
}

double TimeOf(size_t index) {
    return static_cast<double>(index) / SAMPLE_RATE;
}

void AddPartial(Samples& samples, const Note& note, const Partial& partial) {
    const Timbre& timbre = note.timbre;
    const double pitch = Fit(note.pitch * partial.ratio, timbre);
    const double modulatorPitch = Fit(pitch * timbre.modulatorRatio, timbre);
    const double vibratoRate = Fit(timbre.vibrato.rate, timbre);
    const double vibratoDepth = FromSemitones(timbre.vibrato.depth) - 1;

    // Seconds as the oscillator lives them: they run faster while the pitch is bent up.
    double clock = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        const double time = TimeOf(index);
        const double bend =
            FromSemitones(timbre.glide.At(time)) * (1 + vibratoDepth * std::sin(TURN * vibratoRate * time));
        // Shape counts in cycles, so the modulation is divided by a full turn.
        const double modulation = timbre.modulation.At(time) * std::sin(TURN * modulatorPitch * clock) / TURN;
        // A partial bent too high is left out for these samples only. Its clock runs on, so it
        // comes back in phase.
        if (pitch * bend < HIGHEST_FREQUENCY) {
            samples[index] += FromDecibels(partial.gain - partial.decay * time / timbre.length) *
                              Shape(timbre.wave, pitch * clock + modulation, pitch * bend / SAMPLE_RATE);
        }
        clock += bend / SAMPLE_RATE;
    }
}

Samples Oscillate(const Note& note) {
    Samples samples(SampleCount(note.timbre.length));
    if (note.timbre.wave == Wave::Noise) {
        // The same seed gives the same noise, which keeps a bake repeatable.
        std::mt19937 random(note.seed);
        for (double& sample : samples) {
            sample = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
        }
        return samples;
    }
    for (const Partial& partial : note.timbre.partials) {
        AddPartial(samples, note, partial);
    }
    return samples;
}

void ApplyFilter(Samples& samples, const FilterSweep& sweep, bool isEndless) {
    Filter filter(sweep.pass, sweep.resonance);
    // A first round that is thrown away leaves the filter as the loop's end leaves it.
    for (size_t index = 0; isEndless && index < samples.size(); ++index) {
        filter.Process(samples[index], sweep.cutoff.At(TimeOf(index)));
    }
    for (size_t index = 0; index < samples.size(); ++index) {
        samples[index] = filter.Process(samples[index], sweep.cutoff.At(TimeOf(index)));
    }
}

double Envelope(const Timbre& timbre, double time) {
    const double tremolo =
        1 - timbre.tremolo.depth * (1 - std::cos(TURN * Fit(timbre.tremolo.rate, timbre) * time)) / 2;
    // Attack, release and decay would be heard again at each repeat of the loop.
    if (timbre.isEndless) return tremolo;
    return tremolo * Fade(time, timbre.attack) * Fade(timbre.length - time, timbre.release) *
           FromDecibels(-timbre.decay * time / timbre.length);
}

}  // namespace

Samples RenderNote(const Note& note) {
    Samples samples = Oscillate(note);
    for (const FilterSweep& sweep : note.timbre.filters) {
        ApplyFilter(samples, sweep, note.timbre.isEndless);
    }
    for (size_t index = 0; index < samples.size(); ++index) {
        samples[index] *= Envelope(note.timbre, TimeOf(index));
    }
    const double level = StrongestLevel(samples, MOMENT_SECONDS);
    // A silent note has no level to divide by and stays silent.
    if (level > 0) Scale(samples, FromDecibels(note.gain) / level);
    return samples;
}

}  // namespace Bake::Sound
