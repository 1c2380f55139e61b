#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// One of the game's typefaces. Together they make a chain, and each is opened when a character first needs it.
class Font {
public:
    /// Lengths are in ems.
    struct ShapedGlyph {
        uint32_t id;
        uint32_t offset;  ///< Of its first byte in the text.
        float advance;
        Vec2 nudge;
    };

    /// Lengths are in pixels.
    struct RasterSettings {
        float size;
        float outline;  ///< How far the shape is grown on all sides.
        float shiftX;
    };

    /// Coverage in rows from the bottom, with a clear pixel all around.
    struct Raster {
        glm::ivec2 corner{0};  ///< The lower left, from the pen.
        glm::ivec2 size{0};
        std::vector<uint8_t> pixels;
    };

    /// The first font of the chain that has the character; null when none does.
    static const Font* Find(char32_t character);
    /// The first of the chain.
    static const Font& Primary();

    /// `boldening` thickens its strokes, in ems. Throws for bytes that are no font.
    Font(std::string bytes, float boldening);
    ~Font();

    bool Has(char32_t character) const;
    /// Shapes the bytes from `begin` up to `end`.
    std::vector<ShapedGlyph> Shape(std::string_view text, size_t begin, size_t end) const;
    /// Empty for a glyph without ink.
    Raster Rasterize(uint32_t glyph, const RasterSettings& settings) const;

private:
    struct Faces;

    std::string _bytes;
    float _boldening;
    std::unique_ptr<Faces> _faces;
};

}  // namespace Engine
