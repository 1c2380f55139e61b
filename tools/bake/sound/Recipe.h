#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bake/sound/Curve.h"
#include "bake/sound/Filter.h"

/// What a sound is made of, as docs/sounds.md describes it. Times are seconds, pitches hertz and gains decibels.
namespace Bake::Sound {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

struct Partial {
    double ratio = 1;
    double gain = 0;
    /// Decibels lost by the note's end, on top of the note's own decay.
    double decay = 0;
};

struct Wobble {
    double rate = 0;
    double depth = 0;
};

struct FilterSweep {
    Filter::Pass pass;
    Curve cutoff;
    double resonance;
};

struct Timbre {
    Wave wave = Wave::Sine;
    std::vector<Partial> partials{{}};
    double modulatorRatio = 1;
    Curve modulation;
    Curve glide;
    Wobble vibrato;
    Wobble tremolo;
    std::vector<FilterSweep> filters;

    double length = 0;
    double attack = 0;
    double release = 0;
    double decay = 0;
    /// Fills a whole loop without an envelope, and ends just as it began.
    bool isEndless = false;
};

struct Note {
    Timbre timbre;
    double start = 0;
    double pitch = 0;
    double gain = 0;
    uint32_t seed = 0;
};

struct Room {
    double gain = 0;
    /// Until the echo has fallen by 60 dB.
    double seconds = 0;
};

struct Recipe {
    std::vector<Note> notes;
    std::optional<Room> room;
    std::optional<double> loopSeconds;
    double loudness = 0;
};

}  // namespace Bake::Sound
