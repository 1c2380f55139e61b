/*
 * Draws chosen sprites with their names onto one sheet. The entries are filtered by suffix and
 * pattern, Arrange gives each cell a corner and a scale, and the sheet is then made just as large
 * as the cells need.
 */
#include "bake/pipeline/ContactSheet.h"

#include <regex>

#include "bake/sprite/Canvas.h"

namespace Bake {
namespace {

using Engine::Vec2;

constexpr std::string_view SPRITE_SUFFIX = ".sprite";
constexpr float SHEET_WIDTH = 1600;
constexpr float LARGEST_SIDE = 512;
constexpr float GAP = 16;
constexpr float LABEL_SIZE = 13;
// An estimate, as the cells are arranged before there is a canvas to measure text on.
constexpr float LETTER_WIDTH = 0.6F * LABEL_SIZE;
constexpr double GREY = 0.5;

struct Cell {
    std::string name;
    Engine::SpriteData sprite;
    Vec2 corner{0};
    float scale = 1;
};

/// Fills row after row, and returns the size of the sheet.
Vec2 Arrange(std::vector<Cell>& cells) {
    Vec2 next{GAP};
    Vec2 extent{0};
    for (Cell& cell : cells) {
        const Vec2 pixels(cell.sprite.width, cell.sprite.height);
        // Large sprites shrink and small ones keep their size: 1024 x 256 gets 0.5, 100 x 50 gets
        // 1.
        cell.scale = std::min(1.0F, LARGEST_SIDE / std::max(pixels.x, pixels.y));
        const float labelWidth = LETTER_WIDTH * static_cast<float>(cell.name.size());
        // The first GAP is the label's height, the second the space to the next cell. A 100 x 50
        // sprite with a short name takes 116 x 82. Rounding up keeps the corners on whole pixels.
        const Vec2 size =
            glm::ceil(Vec2(std::max(pixels.x * cell.scale, labelWidth), pixels.y * cell.scale + GAP)) + GAP;
        if (next.x + size.x > SHEET_WIDTH) next = {GAP, extent.y};
        cell.corner = next;
        extent = glm::max(extent, next + size);
        next.x += size.x;
    }
    return extent;
}

}  // namespace

std::string DrawContactSheet(const Entries& entries, const std::string& pattern) {
    const std::regex wanted(pattern);
    std::vector<Cell> cells;
    for (const Entry& entry : entries) {
        if (!entry.name.ends_with(SPRITE_SUFFIX)) continue;
        const std::string name = entry.name.substr(0, entry.name.size() - SPRITE_SUFFIX.size());
        if (std::regex_search(name, wanted)) cells.push_back({name, Engine::SpriteData::Decode(entry.bytes)});
    }
    // Without a cell the sheet would have no size.
    if (cells.empty()) throw std::runtime_error("no sprite matches");

    const glm::ivec2 size = Arrange(cells);
    const Canvas canvas(size.x, size.y);
    cairo_t* context = canvas.Context();
    cairo_set_source_rgb(context, GREY, GREY, GREY);
    cairo_paint(context);
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_set_font_size(context, LABEL_SIZE);
    for (const Cell& cell : cells) {
        // Text is placed by its baseline, here 9 below the corner; the 7 left above the sprite
        // take the letters' descenders.
        cairo_move_to(context, cell.corner.x, cell.corner.y + LABEL_SIZE - GAP / 4);
        cairo_show_text(context, cell.name.c_str());
        canvas.Draw(cell.sprite, cell.corner + Vec2(0, GAP), cell.scale);
    }
    return canvas.ToSprite().EncodePng();
}

}  // namespace Bake
