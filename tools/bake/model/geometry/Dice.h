#pragma once

#include <cstdint>

namespace Bake {

/// A seeded stream of random numbers that is the same with every compiler and library (SplitMix64).
class Dice {
public:
    explicit Dice(uint64_t seed) : _state(seed) {}

    /// A seed that depends on both of its parts.
    static uint64_t Mix(uint64_t seed, uint64_t salt) { return Dice(Dice(seed).Bits() ^ salt).Bits(); }

    uint64_t Bits() {
        uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31U);
    }

    float Range(float min, float max) { return min + (max - min) * static_cast<float>(Bits() >> 40U) * 0x1p-24F; }
    float Spread(float reach) { return Range(-reach, reach); }

private:
    uint64_t _state;
};

}  // namespace Bake
