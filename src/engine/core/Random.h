#pragma once

#include <cstdint>

/// The game's one source of chance, so that a seed makes a run repeat. Main thread only.
namespace Engine::Random {

/// Without a call to this, every run differs.
void Seed(uint64_t seed);
/// From `min` up to but not including `max`; `min` when that range is empty.
int Range(int min, int max);
/// From `min` to `max`.
float Range(float min, float max);
uint64_t Bits();

}  // namespace Engine::Random
