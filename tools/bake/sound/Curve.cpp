/*
 * Turns a setting into points in order of time, and finds a value between two of them by binary
 * search.
 */
#include "bake/sound/Curve.h"

#include <algorithm>
#include <cmath>

#include "bake/Node.h"
#include "engine/core/ParseNumber.h"

namespace Bake::Sound {

Curve::Curve(const Node& setting, double length) {
    if (setting.IsMap()) {
        for (const auto& [key, value] : setting.Members()) {
            const std::optional<double> time = Engine::ParseNumber<double>(key);
            const double seconds = time.value_or(0);
            // Strictly rising times keep the search valid and the divisor in At above zero.
            if (!time || (!_points.empty() && seconds <= _points.back().seconds)) {
                value.Fail("a curve's keys are seconds, in rising order");
            }
            _points.push_back({seconds, value.As<double>()});
        }
    } else if (setting.IsList()) {
        // Three values over 2 seconds lie at 0, 1 and 2. The maximum avoids a division by zero for
        // a single value.
        const double step = length / std::max(1.0, static_cast<double>(setting.Items().size()) - 1);
        for (const Node& value : setting.Items()) {
            _points.push_back({step * static_cast<double>(_points.size()), value.As<double>()});
        }
    } else {
        _points.push_back({0, setting.As<double>()});
    }
    // At reads a point without checking that there is one.
    if (_points.empty()) setting.Fail("a curve needs a value");
}

double Curve::At(double seconds) const {
    const auto next = std::ranges::upper_bound(_points, seconds, {}, &Point::seconds);
    if (next == _points.begin()) return next->value;
    const Point& last = *(next - 1);
    if (next == _points.end()) return last.value;
    // With 10 at 0 seconds and 20 at 2, the value at 0.5 is 12.5.
    return std::lerp(last.value, next->value, (seconds - last.seconds) / (next->seconds - last.seconds));
}

}  // namespace Bake::Sound
