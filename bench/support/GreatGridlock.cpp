#include "support/GreatGridlock.h"

namespace {

using enum CarType;
using enum Orientation;

constexpr int SHORTEST = 3;
constexpr int LONGEST = 5;
/// Between the fronts of two cars in an inner lane, so that each has room to be shunted.
constexpr int INNER_SPACING = 8;

/// Fills `cells` cells of a lane from `from` on with cars, bumper to bumper.
void Park(Puzzle& level, Orientation facing, IVec2 from, int cells) {
    const bool isVertical = facing == North || facing == South;
    while (cells > 0) {
        int length = LONGEST;
        while (cells - length != 0 && cells - length < SHORTEST) {
            --length;
        }
        level.Cars.push_back({static_cast<CarType>(length - SHORTEST), facing, from});
        (isVertical ? from.Y : from.X) += length;
        cells -= length;
    }
}

}  // namespace

Puzzle GreatGridlock(int width, int height) {
    Puzzle level{.Width = width, .Height = height};
    // The ring: each side can leave only towards the next one, which stands in its way.
    Park(level, East, {0, height - 2}, width - 2);
    Park(level, South, {width - 2, 2}, height - 2);
    Park(level, West, {2, 0}, width - 2);
    Park(level, North, {0, 0}, height - 2);
    level.Wall = {.North = {{width - 2, width}}, .South = {{0, 2}}, .West = {{height - 2, height}}, .East = {{0, 2}}};
    for (int x = 2; x + 2 <= width - 2; x += 2) {
        for (int y = 2 + x % 3; y + SHORTEST <= height - 2; y += INNER_SPACING) {
            level.Cars.push_back({Car2_3, North, {x, y}});
        }
    }
    return level;
}
