#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace Engine {

/// One sheet of fixed size that holds the glyphs in use, each at the size at which it is seen.
///
/// What is gathered in a frame is drawn only once all of it has been gathered, so a sheet that is cleared mid-frame is
/// not written over: it is put aside until the next frame, and a fresh one takes its place.
class GlyphAtlas {
public:
    struct Entry {
        Rect area;  ///< In pixels from the pen.
        Rect uv;
    };

    GlyphAtlas();
    ~GlyphAtlas();

    /// The sheet that Find fills; it changes when the atlas is cleared.
    const Texture& Sheet() const { return *_sheet; }
    /// Null when there is no room left for it.
    const Entry* Find(const Font& font, uint32_t glyph, const Font::RasterSettings& settings);
    /// Starts over on another sheet. The glyphs found so far stay where they are until the next frame.
    void Clear();

private:
    static constexpr glm::ivec2 SIZE{1024, 2048};

    using Key = std::tuple<uint32_t, float, float, float, const Font*>;

    struct SetAside {
        std::unique_ptr<Texture> sheet;
        int64_t frame;
    };

    std::unique_ptr<Texture> _sheet;
    /// Sheets that this frame may still draw from; those of other frames are free to be filled again.
    std::vector<SetAside> _setAside;
    std::map<Key, Entry> _entries;
    /// The sheet is filled in shelves, from left to right.
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
};

}  // namespace Engine
