/*
 * Reads a switch and two bounds from settings, then draws a number on request while the switch is
 * on. The draw is returned as an optional, so a caller can tell a range that is switched off from
 * one that happened to give zero.
 */
#include "framework/play/RandomValue.h"

#include "engine/assets/Properties.h"
#include "engine/core/Random.h"

using namespace Engine;

namespace Kestrane::Script::Utils::Gizmo {

void RandomFloatValue::Configure(const Properties& settings) {
    settings.Read("IsEnable", IsEnable);
    settings.Read("MinInclusive", MinInclusive);
    settings.Read("MaxInclusive", MaxInclusive);
}

std::optional<float> RandomFloatValue::GetRandomFloat() const {
    return IsEnable ? std::optional(Random::Range(MinInclusive, MaxInclusive)) : std::nullopt;
}

bool RandomFloatValue::TrySetToRandomVal(float& org) const {
    // While switched off, value_or hands back the number already in org, so the assignment changes
    // nothing.
    org = GetRandomFloat().value_or(org);
    return IsEnable;
}

void RandomIntValue::Configure(const Properties& settings) {
    settings.Read("IsEnable", IsEnable);
    settings.Read("MinInclusive", MinInclusive);
    settings.Read("MaxExclusive", MaxExclusive);
}

std::optional<int> RandomIntValue::GetRandomInt() const {
    return IsEnable ? std::optional(Random::Range(MinInclusive, MaxExclusive)) : std::nullopt;
}

}  // namespace Kestrane::Script::Utils::Gizmo
