#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

namespace Engine {

/// Up to four numbers over time, by keyframes.
///
/// Written as a list of `[seconds, value]` or `[seconds, value, ease]` in rising time. The ease shapes the way to that
/// key and defaults to `in-out-sine`. A value is a number, a list of numbers, a colour, or true or false, which steps.
class Curve {
public:
    void Configure(const Properties& keys);

    bool IsEmpty() const { return _keys.empty(); }
    float Length() const { return IsEmpty() ? 0 : _keys.back().time; }
    /// Holds the first key's value before it and the last key's after it. The curve must not be empty.
    Vec4 At(float time) const;

private:
    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::InOutSine;
    };

    static Key ReadKey(const Properties& entry);

    std::vector<Key> _keys;
};

}  // namespace Engine
