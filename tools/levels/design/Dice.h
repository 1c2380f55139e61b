#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace Levels {

/// The generator's own source of chance (SplitMix64). The standard distributions differ between libraries, and a
/// seed must give the same levels everywhere; for the same reason no call takes two throws as its arguments.
class Dice {
public:
    /// Different lists give unrelated throws.
    Dice(std::initializer_list<uint64_t> seeds) {
        for (const uint64_t seed : seeds) {
            _state = Next() ^ seed;
        }
    }

    /// Both ends included.
    int Between(int low, int high) {
        return low + static_cast<int>(((Next() >> 32) * static_cast<uint64_t>(high - low + 1)) >> 32);
    }
    bool Chance(int percent) { return Between(0, 99) < percent; }

    template <class List>
    auto Pick(const List& list) {
        return list[Between(0, static_cast<int>(std::size(list)) - 1)];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
            std::swap(list[i], list[Between(0, i)]);
        }
    }

private:
    uint64_t Next() {
        uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    uint64_t _state = 0;
};

}  // namespace Levels
