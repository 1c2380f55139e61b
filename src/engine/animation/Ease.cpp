/*
 * Turns a fraction of time into a fraction of the way. Each base shape starts from rest, and Out
 * and InOut mirror it to get the other variants. Evaluate settles both ends before it picks a
 * shape, so rounding cannot make a movement miss its target.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/assets/Properties.h"

namespace Engine {
namespace {

using Shape = float (*)(float);

/// Makes the curve dip by a tenth before it rises.
constexpr float BACK_OVERSHOOT = 1.70158F;

float Sine(float x) {
    return 1 - std::cos(x * std::numbers::pi_v<float> / 2);
}

float Quad(float x) {
    return x * x;
}

float Cubic(float x) {
    return x * x * x;
}

// Negative until x reaches about 0.63; at 0.5 it gives about -0.088.
float Back(float x) {
    return x * x * ((BACK_OVERSHOOT + 1) * x - BACK_OVERSHOOT);
}

float Out(Shape in, float x) {
    return 1 - in(1 - x);
}

// The halves meet at 0.5. With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Shape in, float x) {
    return x < 0.5F ? in(2 * x) / 2 : 1 - in(2 - 2 * x) / 2;
}

}  // namespace

float Evaluate(Ease ease, float fraction) {
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return fraction;
    case Ease::InSine: return Sine(fraction);
    case Ease::OutSine: return Out(Sine, fraction);
    case Ease::InOutSine: return InOut(Sine, fraction);
    case Ease::InQuad: return Quad(fraction);
    case Ease::OutQuad: return Out(Quad, fraction);
    case Ease::InOutQuad: return InOut(Quad, fraction);
    case Ease::InCubic: return Cubic(fraction);
    case Ease::OutCubic: return Out(Cubic, fraction);
    case Ease::InOutCubic: return InOut(Cubic, fraction);
    case Ease::InBack: return Back(fraction);
    case Ease::OutBack: return Out(Back, fraction);
    case Ease::Step: break;
    }
    return 0;
}

Ease ReadEase(const Properties& name) {
    // The names stand in the order of the enumerators; a new ease needs the same place in both.
    return name.AsEnum<Ease>({"linear", "in-sine", "out-sine", "in-out-sine", "in-quad", "out-quad", "in-out-quad",
                              "in-cubic", "out-cubic", "in-out-cubic", "in-back", "out-back", "step"});
}

}  // namespace Engine
