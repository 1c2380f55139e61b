/*
 * Filters one sample a call and carries two states to the next, so each signal needs a Filter of
 * its own and its samples in order.
 */
#include "bake/sound/Filter.h"

#include <algorithm>

#include "bake/sound/Samples.h"

namespace Bake::Sound {

double Filter::Process(double input, double cutoff) {
    const double rate = std::tan(std::numbers::pi * std::clamp(cutoff, 1.0, HIGHEST_FREQUENCY) / SAMPLE_RATE);
    const double high = (input - (_damping + rate) * _bandState - _lowState) / (1 + rate * (_damping + rate));
    const double band = rate * high + _bandState;
    const double low = rate * band + _lowState;
    _bandState = rate * high + band;
    _lowState = rate * band + low;

    if (_pass == Pass::Low) return low;
    // Scaling by the damping gives the band unit gain at the cutoff, whatever the resonance.
    return _pass == Pass::High ? high : band * _damping;
}

}  // namespace Bake::Sound
