/*
 * Reads a colour from text, trying the names first and leaving the rest to the colour parser.
 */
#include "skins/materials/ColorUtils.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace ColorUtils {
namespace {

// The names must be in lower case, since only the text is folded before the comparison.
constexpr std::pair<std::string_view, uint32_t> NAMED_COLORS[]{
    {"aqua", 0x00FFFF},   {"black", 0x000000},  {"blue", 0x0000FF},  {"cyan", 0x00FFFF},   {"fuchsia", 0xFF00FF},
    {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"lime", 0x00FF00},   {"magenta", 0xFF00FF},
    {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000}, {"orange", 0xFFA500}, {"purple", 0x800080},
    {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},  {"white", 0xFFFFFF},  {"yellow", 0xFFFF00}};

}  // namespace

Engine::Color FromString(std::string_view text) {
    // Taking an unsigned char keeps the argument of std::tolower in range for bytes above 127.
    const auto toLower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [name, rgb] : NAMED_COLORS) {
        if (std::ranges::equal(text, name, {}, toLower)) return RGB(rgb);
    }
    return Engine::Color::Parse(text).value_or(RGBA(0));
}

}  // namespace ColorUtils
