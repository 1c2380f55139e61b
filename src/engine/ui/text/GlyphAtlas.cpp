#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/ui/RectMath.h"

namespace Engine {

const GlyphAtlas::Entry* GlyphAtlas::Find(const Font& font, uint32_t glyph, const Font::RasterSettings& settings) {
    const Key key{glyph, settings.size, settings.outline, settings.shiftX, &font};
    if (const auto found = _entries.find(key); found != _entries.end()) return &found->second;

    const Font::Raster raster = font.Rasterize(glyph, settings);
    if (_cursor.x + raster.size.x > SIZE.x) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (raster.size.x > SIZE.x || _cursor.y + raster.size.y > SIZE.y) return nullptr;
    if (!raster.pixels.empty()) _sheet.Write(_cursor.x, _cursor.y, raster.size.x, raster.size.y, raster.pixels);

    const Entry entry{RectMath::FromCorners(raster.corner, raster.corner + raster.size),
                      RectMath::FromCorners(Vec2{_cursor} / Vec2{SIZE}, Vec2{_cursor + raster.size} / Vec2{SIZE})};
    _cursor.x += raster.size.x;
    _shelfHeight = std::max(_shelfHeight, raster.size.y);
    return &_entries.emplace(key, entry).first->second;
}

void GlyphAtlas::Clear() {
    _entries.clear();
    _cursor = {0, 0};
    _shelfHeight = 0;
}

}  // namespace Engine
