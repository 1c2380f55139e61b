#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Color.h"

/// Colours from texts and packed numbers.
namespace ColorUtils {

/// Of a web colour: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic name such as "teal". Any other text gives
/// transparent black.
Engine::Color FromString(std::string_view text);

/// Of 0xRRGGBBAA.
constexpr Engine::Color RGBA(uint32_t rgba) {
    return Engine::Color::FromRgba(rgba);
}

/// Of 0xRRGGBB; opaque.
constexpr Engine::Color RGB(uint32_t rgb) {
    return RGBA(rgb << 8U).WithAlpha(1);
}

}  // namespace ColorUtils
