#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "framework/bases/OrderedDictionary.h"

/// A member of an enum, passed as such. Unlike a plain text, a destination that takes only texts and numbers drops it.
struct AnalyticsEnum {
    std::string name;

    bool operator==(const AnalyticsEnum&) const = default;
};

/// The first alternative is an entry without a value.
using AnalyticsValue =
    std::variant<std::monostate, std::string, int32_t, int64_t, uint32_t, float, double, bool, AnalyticsEnum>;

/// An event's parameters, in the order given: `{{"amount", 30}, {"way", "Box"}}`.
using AnalyticsParameters = OrderedDictionary<std::string, AnalyticsValue>;

/// Numbers in their shortest decimal form, a flag as "True" or "False", no value as an empty text.
std::string ToString(const AnalyticsValue& value);
