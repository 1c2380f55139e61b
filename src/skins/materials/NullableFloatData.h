#pragma once

#include "framework/extensions/ValueHelpers.h"
#include "skins/materials/NullableData.h"

namespace Kestrane::Script::Utils {

/// An optional number that is compared after rounding.
class NullableFloatData final : public NullableData<float> {
public:
    NullableFloatData() : PreciseDigits(-1) {}
    explicit NullableFloatData(std::optional<float> value, bool isNonValRegardedAsEqual = false)
        : NullableData(value, isNonValRegardedAsEqual) {}

    /// The decimals that count; at 0 or less nothing is rounded.
    int PreciseDigits = 0;

    /// The rounded value. Throws when there is none.
    float FixedValue() const { return Fix(Value()); }
    NullableFloatData Clone() const { return *this; }

private:
    bool IsValEqualsVal(float other) const override { return FixedValue() == Fix(other); }
    float Fix(float value) const { return PreciseDigits > 0 ? ExtentionHelper::Round(value, PreciseDigits) : value; }
};

}  // namespace Kestrane::Script::Utils
