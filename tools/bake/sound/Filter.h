#pragma once

namespace Bake::Sound {

/// A two-pole state-variable filter, which stays stable however fast its cutoff is swept.
class Filter {
public:
    enum class Pass { Low, Band, High };
    /// The resonance that gives no peak at the cutoff.
    static constexpr double FLAT = 0.707;

    explicit Filter(Pass pass, double resonance = FLAT) : _pass(pass), _damping(1 / resonance) {}

    /// `cutoff` is in hertz.
    double Process(double input, double cutoff);

private:
    Pass _pass;
    double _damping;
    double _bandState = 0;
    double _lowState = 0;
};

}  // namespace Bake::Sound
