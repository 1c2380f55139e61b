#pragma once

#include <cstdint>

#include "levels/package/Package.h"

namespace Levels {

/// The defaults are those of the built-in package.
struct Order {
    uint64_t seed = 46;
    int classicLevels = 6000;
    int bossLevels = 1000;
    /// Zero for one a core. It has no effect on the levels.
    int threads = 0;
};

/// Makes the levels, no two alike, and puts them into a rising curve with easier ones between the hard.
Package Generate(const Order& order);

}  // namespace Levels
