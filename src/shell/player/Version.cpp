/*
 * Splits a dotted text into numbers and refuses it unless each part parses and their count is in
 * range.
 */
#include "shell/player/Version.h"

#include <ranges>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/ParseNumber.h"

Version Version::Parse(std::string_view text) {
    constexpr size_t FEWEST_PARTS = 2;
    constexpr size_t MOST_PARTS = 4;

    Version version;
    bool areAllNumbers = true;
    for (const auto part : std::views::split(text, '.')) {
        const auto number = Engine::ParseNumber<unsigned>({part.begin(), part.end()});
        // The 0 for a bad part only fills its place until the loop ends. The flag then makes the
        // check below throw, so it never reaches a caller.
        version.parts.push_back(number.value_or(0));
        areAllNumbers = areAllNumbers && number;
    }
    if (!areAllNumbers || version.parts.size() < FEWEST_PARTS || version.parts.size() > MOST_PARTS) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a version number", text));
    }
    return version;
}
