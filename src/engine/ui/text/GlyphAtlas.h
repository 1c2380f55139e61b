#pragma once

#include <map>
#include <tuple>

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace Engine {

/// One sheet of fixed size that holds the glyphs in use, each at the size at which it is seen.
class GlyphAtlas {
public:
    struct Entry {
        Rect area;  ///< In pixels from the pen.
        Rect uv;
    };

    const Texture& Sheet() const { return _sheet; }
    /// Null when there is no room left for it.
    const Entry* Find(const Font& font, uint32_t glyph, const Font::RasterSettings& settings);
    /// Starts over. What uses the sheet must have been drawn by now.
    void Clear();

private:
    static constexpr glm::ivec2 SIZE{1024, 2048};

    using Key = std::tuple<uint32_t, float, float, float, const Font*>;

    Texture _sheet{SIZE.x, SIZE.y};
    std::map<Key, Entry> _entries;
    /// The sheet is filled in shelves, from left to right.
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
};

}  // namespace Engine
