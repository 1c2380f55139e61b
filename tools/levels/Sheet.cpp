/*
 * Builds an SVG sheet as text: DrawSheet sets the puzzles out in equal tiles, solves each and
 * writes its caption, and DrawLot fills the tile with rectangles. One unit of the picture is one
 * cell of a lot. Later rectangles cover earlier ones, so the order is ground, fixed cells,
 * footpaths, cars and last their windscreens.
 */
#include "levels/Sheet.h"

#include <algorithm>

#include <fmt/core.h>

#include "levels/design/Level.h"

namespace Levels {
namespace {

constexpr int PIXELS_PER_CELL = 11;
constexpr int MARGIN = 2;

/// In a group whose y runs north, as the lot's does.
std::string Box(const Area& area, double inset, const char* color) {
    return fmt::format(R"(<rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" rx="0.3" fill="{}"/>)",
                       area.x + inset, area.y + inset, area.width - 2 * inset, area.height - 2 * inset, color);
}

const char* CarColor(const Level& level, int id) {
    const Car& car = level.lot.cars[id];
    const auto shunts = [&](const Move& move) { return move.car == id && move.rest; };
    // The first case that fits wins, so a car that is shunted stays red even if it could leave at
    // once. The last two colours tell level cars from upright ones.
    if (std::ranges::any_of(level.solution.moves, shunts)) return "#F2564B";
    if (car.CanLeave(level.lot.Taken())) return "#3DC46B";
    return car.axis == Axis::X ? "#FFC531" : "#3B9CF2";
}

std::string DrawLot(const Level& level) {
    const Lot& lot = level.lot;
    std::string svg = Box(lot.Bounds(), 0, "#E4E7EC");
    // The loops take in one cell beyond each side, so fixed cells just outside the lot are drawn
    // too; the margin has room for them.
    for (int y = -1; y <= lot.height; ++y) {
        for (int x = -1; x <= lot.width; ++x) {
            if (lot.fixed.Has(x, y)) svg += Box({x, y, 1, 1}, 0.05, "#26324B");
        }
    }
    for (const GrandmaData& walker : lot.walkers) {
        for (const Area& leg : Legs(walker)) {
            svg += Box(leg, 0.25, "#E83FB8");
        }
    }
    for (int id = 0; id < std::ssize(lot.cars); ++id) {
        const Car& car = lot.cars[id];
        // The cell at the car's front: of a car from 2 up to 5, that is cell 4 when it faces up
        // and cell 2 when it faces down.
        const int windscreen = car.facing == Way::Up ? car.End() - 1 : car.start;
        svg += Box(car.Cells(), 0.12, CarColor(level, id));
        svg += Box(Area::Along(car.axis, windscreen, 1, car.lane, Car::WIDTH), 0.35, "#FFFFFF");
    }
    return svg;
}

}  // namespace

std::string DrawSheet(std::span<const Puzzle> levels, int firstNumber, int columns) {
    IVec2 tile;
    for (const Puzzle& puzzle : levels) {
        // The extra row holds the caption. If the largest puzzle is 6 by 8, each tile is 10 by 13.
        tile = {std::max(tile.X, puzzle.Width + 2 * MARGIN), std::max(tile.Y, puzzle.Height + 2 * MARGIN + 1)};
    }
    const auto count = static_cast<int>(levels.size());
    // The rows are rounded up: 7 levels in 3 columns need (7 + 2) / 3 = 3 rows. The columns must
    // be at least 1.
    const IVec2 size{tile.X * columns, tile.Y * ((count + columns - 1) / columns)};
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">{})",
        size.X * PIXELS_PER_CELL, size.Y * PIXELS_PER_CELL, size.X, size.Y, Box({0, 0, size.X, size.Y}, 0, "#FFFFFF"));
    for (int i = 0; i < count; ++i) {
        // A puzzle without a solution is still drawn, with the figures of an empty one and no red
        // cars.
        const Level level{Lot::From(levels[i]), Solve(levels[i]).value_or(Solution{})};
        const IVec2 corner{i % columns * tile.X + MARGIN, i / columns * tile.Y + MARGIN + 1};
        // The digits after the point are part of the text, so a corner at y 3 puts the baseline at
        // 1.6.
        svg += fmt::format(R"(<text x="{}" y="{}.6" font-size="1.1" font-family="sans-serif">{}: d{} s{} g{}</text>)",
                           corner.X, corner.Y - 2, firstNumber + i, level.solution.depth, level.solution.shunts,
                           level.Grade());
        // The origin moves to the lot's lower edge before y is turned over, so row 0 lies at the
        // bottom.
        svg += fmt::format("<g transform=\"translate({} {}) scale(1 -1)\">{}</g>\n", corner.X,
                           corner.Y + level.lot.height, DrawLot(level));
    }
    return svg + "</svg>\n";
}

}  // namespace Levels
