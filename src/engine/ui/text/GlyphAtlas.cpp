/*
 * Caches rasterized glyphs on one texture, packed in shelves that follow each other along y. Find
 * rasterizes and writes a glyph only when its key of font, id and settings is new. Clear drops
 * every entry, so pointers from Find hold only until then, and Sheet must be asked for again.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/ui/RectMath.h"

namespace Engine {

GlyphAtlas::GlyphAtlas() : _sheet(std::make_unique<Texture>(SIZE.x, SIZE.y)) {}

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Entry* GlyphAtlas::Find(const Font& font, uint32_t glyph, const Font::RasterSettings& settings) {
    const Key key{glyph, settings.size, settings.outline, settings.shiftX, &font};
    if (const auto found = _entries.find(key); found != _entries.end()) return &found->second;

    const Font::Raster raster = font.Rasterize(glyph, settings);
    // At x 1000 a glyph 30 wide would end at 1030, past 1024, so it opens a shelf above the
    // tallest glyph of this one.
    if (_cursor.x + raster.size.x > SIZE.x) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (raster.size.x > SIZE.x || _cursor.y + raster.size.y > SIZE.y) return nullptr;
    // A glyph without ink writes nothing but still gets an entry, which spares rasterizing it
    // again.
    if (!raster.pixels.empty()) _sheet->Write(_cursor.x, _cursor.y, raster.size.x, raster.size.y, raster.pixels);

    const Entry entry{RectMath::FromCorners(raster.corner, raster.corner + raster.size),
                      RectMath::FromCorners(Vec2{_cursor} / Vec2{SIZE}, Vec2{_cursor + raster.size} / Vec2{SIZE})};
    _cursor.x += raster.size.x;
    _shelfHeight = std::max(_shelfHeight, raster.size.y);
    return &_entries.emplace(key, entry).first->second;
}

void GlyphAtlas::Clear() {
    const int64_t frame = Clock::FrameCount();
    // A sheet set aside in this very frame may still be waiting to be drawn, so only one from
    // another frame is reused.
    const auto free = std::ranges::find_if(_setAside, [&](const SetAside& kept) { return kept.frame != frame; });
    std::unique_ptr<Texture> next =
        free != _setAside.end() ? std::move(free->sheet) : std::make_unique<Texture>(SIZE.x, SIZE.y);
    if (free != _setAside.end()) _setAside.erase(free);
    _setAside.push_back({std::exchange(_sheet, std::move(next)), frame});
    _entries.clear();
    _cursor = {0, 0};
    _shelfHeight = 0;
}

}  // namespace Engine
