#include "shell/player/Version.h"

#include <charconv>
#include <ranges>
#include <stdexcept>

#include <fmt/core.h>

Version Version::Parse(std::string_view text) {
    constexpr size_t FEWEST_PARTS = 2;
    constexpr size_t MOST_PARTS = 4;

    Version version;
    bool areAllNumbers = true;
    for (const auto part : std::views::split(text, '.')) {
        const char* end = part.data() + part.size();
        const std::from_chars_result read = std::from_chars(part.data(), end, version.parts.emplace_back());
        areAllNumbers = areAllNumbers && read.ec == std::errc() && read.ptr == end;
    }
    if (!areAllNumbers || version.parts.size() < FEWEST_PARTS || version.parts.size() > MOST_PARTS) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a version number", text));
    }
    return version;
}
