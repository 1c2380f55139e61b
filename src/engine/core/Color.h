#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// An sRGB colour with straight alpha; each channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
        return {red / 255.0F, green / 255.0F, blue / 255.0F, alpha / 255.0F};
    }
    /// From 0xRRGGBBAA.
    static constexpr Color FromRgba(uint32_t rgba) { return FromBytes(rgba >> 24U, rgba >> 16U, rgba >> 8U, rgba); }
    static constexpr Color FromVec4(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }
    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }

    bool operator==(const Color&) const = default;
};

}  // namespace Engine
