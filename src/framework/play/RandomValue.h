#pragma once

#include <optional>

namespace Engine {
class Properties;
}

namespace Kestrane::Script::Utils::Gizmo {

/// A range to draw a number from, which can be switched off. Its settings are its fields.
struct RandomFloatValue {
    void Configure(const Engine::Properties& settings);
    /// None while it is switched off.
    std::optional<float> GetRandomFloat() const;
    /// Leaves `org` alone, and says so, while it is switched off.
    bool TrySetToRandomVal(float& org) const;

    bool IsEnable = false;
    float MinInclusive = 0;
    float MaxInclusive = 0;
};

/// The same for whole numbers.
struct RandomIntValue {
    void Configure(const Engine::Properties& settings);
    std::optional<int> GetRandomInt() const;

    bool IsEnable = false;
    int MinInclusive = 0;
    int MaxExclusive = 0;
};

}  // namespace Kestrane::Script::Utils::Gizmo
