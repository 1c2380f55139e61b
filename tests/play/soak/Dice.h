#pragma once

#include <cstdint>
#include <iterator>
#include <random>

/// A player's own chance, apart from the game's.
class Dice {
public:
    explicit Dice(uint64_t seed) : _bits(seed) {}

    /// Both ends included.
    int Between(int min, int max) { return std::uniform_int_distribution(min, max)(_bits); }
    float Share() { return std::uniform_real_distribution<float>()(_bits); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    /// There must be something to pick.
    auto Pick(const auto& items) { return items[Between(0, static_cast<int>(std::ssize(items)) - 1)]; }

private:
    std::mt19937_64 _bits;
};
