/*
 * Draws everything from one shared generator, seeded from the system's entropy until Seed restarts
 * it on a repeatable sequence.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine::Random {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Seed(uint64_t seed) {
    Generator().seed(seed);
}

int Range(int min, int max) {
    // The upper end is left out: 0 to 3 gives 0, 1 or 2.
    return min < max ? std::uniform_int_distribution<int>(min, max - 1)(Generator()) : min;
}

float Range(float min, float max) {
    return min + (max - min) * std::uniform_real_distribution<float>(0, 1)(Generator());
}

uint64_t Bits() {
    return Generator()();
}

}  // namespace Engine::Random
