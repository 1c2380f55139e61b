#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Engine {

/// The decimal number that the whole text spells, whatever the locale. None for any other text, and for a number that
/// is not finite or does not fit the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace Engine
