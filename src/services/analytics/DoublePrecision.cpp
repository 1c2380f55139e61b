/*
 * Cuts a number down to a multiple of a step chosen by its size, and prints it with a fixed number
 * of decimals.
 */
#include "services/analytics/DoublePrecision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

std::string DoublePrecision::Format(double value) const {
    constexpr double FALLBACK_STEP = 0.1;

    double step = FALLBACK_STEP;
    for (const Precision<double>& precision : Precisions) {
        // The last threshold reached wins, hence the ascending order: with steps of 0.1 from 0 and
        // 1 from 20, 23.7 takes step 1 and gives "23.0" at one decimal.
        if (precision.Threhold <= value) step = precision.Value;
    }
    const double quotient = value / step;
    // Casting NaN or a number outside the int32 range is undefined, so NaN counts as 0 steps and
    // the rest is clamped first.
    const auto steps =
        std::isnan(quotient) ? 0 : static_cast<int32_t>(std::clamp<double>(quotient, INT32_MIN, INT32_MAX));
    return fmt::format("{:.{}f}", step * steps, Decimals);
}
