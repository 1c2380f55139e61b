#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A picture as an archive stores it: the baker encodes it and the game decodes it.
struct SpriteData {
    static constexpr int CHANNELS = 4;

    /// The parts of a nine-slice that do not stretch, in layout units.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Border&) const = default;
    };

    int width = 0;  ///< In pixels.
    int height = 0;
    std::vector<uint8_t> pixels;  ///< RGBA with straight alpha, in rows from the top.
    Border border;
    Vec2 pivot{0.5F};   ///< From (0, 0) at the lower left to (1, 1) at the upper right.
    float density = 1;  ///< Pixels per layout unit.
    bool repeat = false;

    /// In layout units.
    Vec2 Size() const { return Vec2(width, height) / density; }

    /// A small header and a PNG.
    std::string Encode() const;
    /// The pixels alone, as a PNG file.
    std::string EncodePng() const;
    /// Throws std::runtime_error for what Encode did not make.
    static SpriteData Decode(std::string_view bytes);
    /// All but the pixels, at next to no cost.
    static SpriteData DecodeHeader(std::string_view bytes);

    bool operator==(const SpriteData&) const = default;
};

}  // namespace Engine
