#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace Engine {

/// The whole number that a JSON value holds, also when it is written with a zero fraction ("19.0" or "1e3"), as a hand
/// or another tool may write it. None for any other value, and for a number that does not fit the type.
template <class Number, class Json>
std::optional<Number> WholeNumber(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.template get<uint64_t>();
        return std::in_range<Number>(number) ? std::optional(static_cast<Number>(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.template get<int64_t>();
        return std::in_range<Number>(number) ? std::optional(static_cast<Number>(number)) : std::nullopt;
    }
    if (!value.is_number_float()) return std::nullopt;
    const auto number = value.template get<double>();
    // Adding 1 to the upper bound is exact for 32 bits, and changes nothing for 64 bits, whose largest value already
    // rounds up to the next power of two.
    using Limits = std::numeric_limits<Number>;
    const bool fits = number >= static_cast<double>(Limits::min()) && number < static_cast<double>(Limits::max()) + 1.0;
    return std::trunc(number) == number && fits ? std::optional(static_cast<Number>(number)) : std::nullopt;
}

}  // namespace Engine
