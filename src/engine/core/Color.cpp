/*
 * Turns the text after the "#" into eight hexadecimal digits and reads them as one number for
 * FromRgba.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <string>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    const bool isShortForm = text.size() <= 4;
    std::string digits;
    for (const char digit : text) {
        // The short form doubles each digit: "#F80" becomes FF8800, and then FF8800FF with full
        // alpha.
        digits.append(isShortForm ? 2 : 1, digit);
    }
    if (digits.size() == 6) digits += "FF";
    if (digits.size() != 8) return std::nullopt;

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return FromRgba(rgba);
}

}  // namespace Engine
