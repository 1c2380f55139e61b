/*
 * Reads keyframes from content and blends between them. Configure builds one key per entry through
 * ReadKey, then rejects a list that is empty or out of order. At depends on that order, because it
 * finds the two keys around a time by binary search.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/assets/Properties.h"

namespace Engine {
namespace {

Vec4 ReadNumbers(const Properties& value) {
    if (value.IsText()) return value.As<Color>().ToVec4();
    if (!value.IsList()) return value.As<Vec4>();
    const auto numbers = value.As<std::vector<float>>();
    if (std::ssize(numbers) > Vec4::length()) value.Fail("expected at most four numbers");
    // Components that are not given stay 0: [60, 110] becomes (60, 110, 0, 0).
    Vec4 padded{0};
    std::ranges::copy(numbers, &padded.x);
    return padded;
}

}  // namespace

Curve::Key Curve::ReadKey(const Properties& entry) {
    const std::vector<Properties> parts = entry.Items();
    if (parts.size() < 2 || parts.size() > 3) entry.Fail("expected [seconds, value] or [seconds, value, ease]");

    Key key{.time = parts[0].As<float>()};
    if (const std::string text = parts[1].ToText(); text == "true" || text == "false") {
        key.value = Vec4{text == "true" ? 1.0F : 0.0F};
        // Only a default for switches; an ease written as the third part still replaces it.
        key.ease = Ease::Step;
    } else {
        key.value = ReadNumbers(parts[1]);
    }
    if (parts.size() == 3) key.ease = ReadEase(parts[2]);
    return key;
}

void Curve::Configure(const Properties& keys) {
    for (const Properties& entry : keys.Items()) {
        _keys.push_back(ReadKey(entry));
    }
    if (IsEmpty() || !std::ranges::is_sorted(_keys, {}, &Key::time)) keys.Fail("expected keys in rising time");
}

Vec4 Curve::At(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == _keys.end()) return previous.value;
    // The search leaves previous.time <= time < next->time, so the divisor is above zero even
    // where keys share a time. Between keys at 0.3 and 0.6, time 0.45 gives 0.5.
    const float way = Evaluate(next->ease, (time - previous.time) / (next->time - previous.time));
    return glm::mix(previous.value, next->value, way);
}

}  // namespace Engine
