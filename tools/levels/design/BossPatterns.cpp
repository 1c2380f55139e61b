/*
 * Draws lots as figures of parked cars. Each figure makes a Pattern with a symmetry, throws its
 * lengths and proportions, and parks blocks, rings or single cars in it; where only a part is
 * drawn, the symmetry supplies the rest. Rings and Spiral work inwards by shrinking an open area,
 * and may end in the same lock of four cars. Parquet and Emblem can start with a frame and fill
 * what their main figure leaves open.
 */
#include "levels/design/BossPatterns.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace Levels::BossPatterns {
namespace {

constexpr int AISLE = 1;
constexpr int LOCK_PERCENT = 75;

// The repeats are weights: with an even pick, half of the throws give 3, a third give 4 and a
// sixth give 5.
int ThrowLength(Dice& dice) {
    static constexpr std::array LENGTHS{3, 3, 3, 4, 4, 5};
    return dice.Pick(LENGTHS);
}

int Narrowest(const Area& area) {
    return std::min(area.width, area.height);
}

/// Cars side by side with their backs to the middle; the corners stay free.
void ParkSpokes(Pattern& pattern, const Area& area, int length) {
    // In an area of 16 by 20 with length 3 this is 10 by 14, so the upper and lower blocks are 10
    // wide and 3 deep, and each corner keeps 3 by 3 cells free.
    const Area inner = area.Grown(-length);
    pattern.ParkBlock({inner.x, inner.End(Axis::Y), inner.width, length}, Axis::Y, Way::Up, length);
    pattern.ParkBlock({inner.End(Axis::X), inner.y, length, inner.height}, Axis::X, Way::Up, length);
    pattern.ParkBlock({inner.x, area.y, inner.width, length}, Axis::Y, Way::Down, length);
    pattern.ParkBlock({area.x, inner.y, length, inner.height}, Axis::X, Way::Down, length);
}

/// Whether the area is about the size that `ParkLock` needs.
bool SuitsLock(const Area& area) {
    // The height limit leaves the upright cars some length: if a car is 2 wide, a height of 9 less
    // the border of 2 and two lanes of 2 gives 3.
    return Narrowest(area) >= 7 && Narrowest(area) <= 10 && area.height >= 9;
}

/// For a pattern with a half turn: four cars that block one another, each with an obstacle behind it, so that the
/// level ends with a shunt.
void ParkLock(Pattern& pattern, const Area& area) {
    // The border of one cell is where the obstacles go, right behind the cars.
    const Area ring = area.Grown(-1);
    const int right = ring.End(Axis::X) - Car::WIDTH;
    // The upright cars have room to pull clear of the lane that they stand across.
    const int upright = std::min(Car::MAX_LENGTH, ring.height - 2 * Car::WIDTH);
    // Two cars and two obstacles are placed here, and the half turn adds the others. The level car
    // heads right into the upright one, which heads up into the level car's copy, and so on round,
    // so none of the four can leave first.
    pattern.Park({Axis::X, ring.y, ring.x, std::min(Car::MAX_LENGTH, right - ring.x), Way::Up});
    pattern.Park({Axis::Y, right, ring.y, upright, Way::Up});
    pattern.PutObstacle({area.x, ring.y, 1, Car::WIDTH});
    pattern.PutObstacle({right, area.y, Car::WIDTH, 1});
    pattern.ParkBlock(ring.Grown(-Car::WIDTH), Axis::Y, Way::Up, Car::MAX_LENGTH);
}

/// Sometimes a ring round the whole lot. Returns the area that is left.
Area MaybeFrame(Pattern& pattern, int percent, Dice& dice) {
    if (!dice.Chance(percent)) return pattern.Bounds();
    const auto [x, y, width, height] = pattern.Bounds();
    const int length = ThrowLength(dice);
    const Axis whole = dice.Pick(AXES);
    // The queues along the chosen axis run the full side, and the others are cut by a car's width
    // at both ends, so that no corner is claimed twice.
    const int cutX = whole == Axis::X ? 0 : Car::WIDTH;
    const int cutY = Car::WIDTH - cutX;
    for (const int row : {y, height - Car::WIDTH}) {
        pattern.ParkBlock({cutX, row, width - 2 * cutX, Car::WIDTH}, Axis::X, Way::Down, length);
    }
    // Only the left column is parked, because the patterns of both callers mirror left to right.
    // The rows above are both parked, as Emblem has no mirror from top to bottom.
    pattern.ParkBlock({x, cutY, Car::WIDTH, height - 2 * cutY}, Axis::Y, Way::Down, length);
    return pattern.Bounds().Grown(-Car::WIDTH - dice.Between(0, AISLE));
}

/// Sizes of blocks, the same from both ends, that with their aisles come as near to the span as they can.
std::vector<int> ThrowBlockSizes(int span, int aisle, Dice& dice) {
    static constexpr std::array SIZES{4, 4, 6, 6, 8};
    // Throws until the sizes fit, so the span must be one that three to seven of them can reach.
    // For a span of 16 with aisles of 1, the blocks 4, 6, 4 make 16 and 4, 4, 4 make 14, the least
    // that is accepted.
    for (;;) {
        std::vector<int> sizes(dice.Between(3, 7));
        for (size_t i = 0; i * 2 < sizes.size(); ++i) {
            // The same size goes to both ends, as the mirrors need; in an odd count the middle
            // block is its own partner.
            sizes[i] = sizes[sizes.size() - 1 - i] = dice.Pick(SIZES);
        }
        const int total = std::reduce(sizes.begin(), sizes.end()) + aisle * (static_cast<int>(sizes.size()) - 1);
        if (total <= span && total >= span - 2) return sizes;
    }
}

/// Whether a point is in a shape. Both coordinates run from -100 to 100 over the shape's box.
using Shape = bool (*)(int x, int y);

// Limits past 100 blunt the tips: at y 100 the diamond still reaches 12 to either side.
constexpr std::array<Shape, 6> SHAPES{
    [](int x, int y) { return std::abs(x) + std::abs(y) <= 112; },                     // diamond
    [](int x, int y) { return x * x + y * y <= 90 * 90; },                             // oval
    [](int x, int y) { return std::abs(x) <= 36 || std::abs(y) <= 30; },               // cross
    [](int x, int y) { return std::abs(x) <= std::abs(y) * 3 / 4 + 22; },              // hourglass
    [](int x, int y) { return y >= 0 ? std::abs(x) <= 112 - y : std::abs(x) <= 40; },  // arrow
    [](int x, int y) {                                                                 // heart
        const int fromLobe = std::abs(x) - 48;
        // Two circles of radius 56 make the lobes. Below them the sides close in on a point under
        // the box, so at y -100 the heart still reaches 18 * 3 / 4 = 13 to either side.
        return y >= 35 ? fromLobe * fromLobe + (y - 40) * (y - 40) <= 56 * 56 : std::abs(x) <= (y + 118) * 3 / 4;
    },
};

/// Fills every stretch of each lane that has none of the closed cells.
void ParkWhereOpen(Pattern& pattern, const Area& area, const Grid& closed, Axis axis, int length) {
    const Axis across = Across(axis);
    // A strip at the far side that is narrower than a car is left empty.
    for (int lane = area.Start(across); lane + Car::WIDTH <= area.End(across); lane += Car::WIDTH) {
        int start = area.Start(axis);
        // Runs one cell past the end, so that the last stretch is parked in the same way as one
        // that meets a closed cell. With cells 0 to 9 and only 5 closed, the stretches are 0 to 4
        // and 6 to 9.
        for (int cell = start; cell <= area.End(axis); ++cell) {
            if (cell < area.End(axis) && !closed.Touches(Area::Along(axis, cell, 1, lane, Car::WIDTH))) continue;
            const Way facing = axis == Axis::Y ? Way::Down : Way::Up;
            // The stretch is empty where two closed cells adjoin, so ParkBlock has to accept a
            // length of zero.
            pattern.ParkBlock(Area::Along(axis, start, cell - start, lane, Car::WIDTH), axis, facing, length);
            start = cell + 1;
        }
    }
}

/// Parks what lies within the area of a car, if that is still a car.
void ParkClipped(Pattern& pattern, const Area& area, Car car) {
    // The end must be read before the start moves. A car from -2 with length 5 ends at 3, so in an
    // area that starts at 0 it becomes a car from 0 with length 3.
    const int end = std::min(car.End(), area.End(car.axis));
    car.start = std::max(car.start, area.Start(car.axis));
    car.length = end - car.start;
    // Clipping works along the car only, so Contains drops those that stick out sideways. A car
    // wholly beyond an end comes out with no positive length and fails the first test.
    if (car.length >= Car::MIN_LENGTH && area.Contains(car.Cells())) pattern.Park(car);
}

}  // namespace

Pattern Rings(int width, int height, Dice& dice) {
    Pattern pattern(width, height, Symmetry::HalfTurn);
    Area area = pattern.Bounds();
    bool spokesMayFollow = false;
    // The bound leaves at least two cells inside a ring one car thick, before any aisle is taken
    // off.
    while (Narrowest(area) >= 2 * Car::WIDTH + 2) {
        if (SuitsLock(area) && dice.Chance(LOCK_PERCENT)) {
            ParkLock(pattern, area);
            return pattern;
        }
        const int length = ThrowLength(dice);
        // Spokes neither come first nor follow other spokes. The extra 4 keeps a middle between
        // opposite ones: with length 3 the area must be at least 10 across.
        const bool spokes = spokesMayFollow && Narrowest(area) >= 2 * length + 4 && dice.Chance(55);
        // This is thrown even when spokes were chosen, and then has no effect on the thickness.
        const bool twoAbreast = Narrowest(area) >= 14 && dice.Chance(25);
        const int thickness = spokes ? length : Car::WIDTH * (twoAbreast ? 2 : 1);
        if (spokes) {
            ParkSpokes(pattern, area, length);
        } else {
            pattern.ParkRing(area, thickness, length);
        }
        area = area.Grown(-thickness - (dice.Chance(spokes ? 25 : 70) ? AISLE : 0));
        spokesMayFollow = !spokes;
    }
    const Axis axis = area.width >= Car::MIN_LENGTH && dice.Chance(60) ? Axis::X : Axis::Y;
    // The area can be down to nothing here: a ring in the smallest area that the loop allows,
    // followed by an aisle, uses up the whole width.
    pattern.ParkBlock(area, axis, Way::Down, ThrowLength(dice));
    return pattern;
}

Pattern Spiral(int width, int height, Dice& dice) {
    const bool twoArms = dice.Chance(40);
    const int thickness = Car::WIDTH * (!twoArms && width >= 20 && dice.Chance(20) ? 2 : 1);
    const int pitch = thickness + AISLE;
    // Three lengths over the four sides of a turn mean that a side gets the next length each time
    // round: legs 0 and 4 share a side but use entries 0 and 1.
    const std::array lengths{ThrowLength(dice), ThrowLength(dice), ThrowLength(dice)};
    Pattern pattern(width, height, twoArms ? Symmetry::HalfTurn : Symmetry::None);

    Area open = pattern.Bounds();
    Axis axis = dice.Pick(AXES);
    Way way = Way::Up;
    // With two arms the half turn lays a copy of each leg on the opposite side, so there must be
    // room across for both and an aisle between them.
    for (int leg = 0; open.Size(Across(axis)) >= (twoArms ? thickness + pitch : thickness); ++leg) {
        // Two legs and their copies have closed all four sides by then. The lock needs the half
        // turn, which a single arm lacks.
        if (twoArms && leg >= 2 && SuitsLock(open) && dice.Chance(LOCK_PERCENT)) {
            ParkLock(pattern, open);
            return pattern;
        }
        // Going clockwise, the outside is on the left.
        const Axis across = Across(axis);
        // From an upward start along X the legs run right along the top, down the right side, left
        // along the bottom and up the left side.
        const bool atHighSide = (axis == Axis::X) == (way == Way::Up);
        const int lane = atHighSide ? open.End(across) - thickness : open.Start(across);
        // Each leg reaches back over the aisle to join the one before.
        const int join = leg == 0 ? 0 : AISLE;
        // A leg that runs up begins at the low end, so its start moves back; one that runs down
        // begins at the high end, so only its length grows. For an open stretch from 3 with size
        // 10 and an aisle of 1, that is 11 cells from 2 or from 3.
        const int start = open.Start(axis) - (way == Way::Up ? join : 0);
        const Area queue = Area::Along(axis, start, open.Size(axis) + join, lane, thickness);
        // The loop's condition measures across the leg only, so its length is tested here.
        if (queue.Size(axis) < Car::MIN_LENGTH) break;
        pattern.ParkBlock(queue, axis, way, lengths[leg % lengths.size()]);

        // A single arm takes space from the side it lies on, two arms from both sides.
        const int low = open.Start(across) + (twoArms || !atHighSide ? pitch : 0);
        const int high = open.End(across) - (twoArms || atHighSide ? pitch : 0);
        open = Area::Along(axis, open.Start(axis), open.Size(axis), low, high - low);
        way = atHighSide ? Way::Down : Way::Up;
        axis = across;
    }
    pattern.ParkBlock(open, open.width >= Car::MIN_LENGTH ? Axis::X : Axis::Y, Way::Down, lengths[0]);
    return pattern;
}

Pattern Quilt(int width, int height, Dice& dice) {
    const int aisle = dice.Chance(75) ? AISLE : 0;
    const std::vector<int> columns = ThrowBlockSizes(width, aisle, dice);
    const std::vector<int> rows = ThrowBlockSizes(height, aisle, dice);
    const auto span = [&](const std::vector<int>& sizes) {
        return std::reduce(sizes.begin(), sizes.end()) + aisle * (static_cast<int>(sizes.size()) - 1);
    };
    // The lot takes the size that the blocks add up to, not the one asked for; otherwise the
    // mirrored halves would not meet at the right distance.
    Pattern pattern(span(columns), span(rows), Symmetry::BothMirrors);
    const int parity = dice.Between(0, 1);
    const std::array lengths{ThrowLength(dice), ThrowLength(dice)};
    // Covers one quarter, with the middle row or column if the count is odd: of 5 rows it visits
    // 0, 1 and 2. The step adds the size of the row just done before the index moves on.
    for (int row = 0, y = 0; row * 2 < std::ssize(rows); y += rows[row++] + aisle) {
        for (int column = 0, x = 0; column * 2 < std::ssize(columns); x += columns[column++] + aisle) {
            const Area block{x, y, columns[column], rows[row]};
            // Neighbouring blocks differ in this, and so in axis and in length; the parity decides
            // which kind the corner gets.
            const int square = (row + column + parity) % 2;
            const bool isOnMiddleLine = row * 2 + 1 == std::ssize(rows) || column * 2 + 1 == std::ssize(columns);
            if (!isOnMiddleLine && Narrowest(block) >= 6 && dice.Chance(40)) {
                pattern.ParkRing(block, Car::WIDTH, lengths[square]);
                pattern.ParkBlock(block.Grown(-Car::WIDTH), block.width > block.height ? Axis::X : Axis::Y, Way::Up, 4);
            } else {
                pattern.ParkBlock(block, AXES[square], Way::Down, lengths[square]);
            }
        }
    }
    return pattern;
}

Pattern Parquet(int width, int height, Dice& dice) {
    Pattern pattern(width, height, Symmetry::BothMirrors);
    const Area area = MaybeFrame(pattern, 35, dice);
    const Area quarter{area.x, area.y, area.width / 2, area.height / 2};
    const int length = ThrowLength(dice);
    const IVec2 origin{dice.Between(0, 2 * length - 1), dice.Between(0, 1)};
    const bool diamonds = dice.Chance(50);
    // The flip's width is the sum of the quarter's two ends, which maps the quarter onto itself:
    // from 3 to 11 the width is 14, and 14 - 11 is 3 again.
    const auto park = [&](Car car) {
        // Turning the quarter over makes its rows of steps run round the middle instead of towards it.
        if (diamonds) car = Flip{.x = true}.Apply(Lot{.width = quarter.x + quarter.End(Axis::X)}, car);
        ParkClipped(pattern, quarter, car);
    };
    const int reach = std::max(width, height) / 2;
    // A step moves up and right by a car's width, a band right and down by a car's length. The
    // ranges overshoot the quarter on purpose, since ParkClipped cuts off or drops what lies
    // outside.
    for (int band = -reach / length - 2; band <= reach / length + 1; ++band) {
        for (int step = -2; step <= reach; ++step) {
            const int x = origin.X + step * Car::WIDTH + band * length;
            const int y = origin.Y + step * Car::WIDTH - band * length;
            park({Axis::X, y, x, length, Way::Down});
            // The upright car stands at the level one's far end with their tops in line. At x 0
            // and y 0, with length 3 and cars 2 wide, the level car covers x 0 to 3, and the
            // upright one x 3 to 5 and y -1 to 2.
            park({Axis::Y, x + length, y + Car::WIDTH - length, length, Way::Down});
        }
    }
    // The herringbone leaves notches along the edges and the middle lines.
    for (const Axis axis : AXES) {
        // The taken cells are read anew for each axis, so the second pass sees what the first has
        // parked.
        ParkWhereOpen(pattern, area, pattern.Drawn().Taken(), axis, length);
    }
    return pattern;
}

Pattern Emblem(int width, int height, Dice& dice) {
    Pattern pattern(width, height, Symmetry::LeftRight);
    const Area area = MaybeFrame(pattern, 50, dice);
    const Shape shape = dice.Pick(SHAPES);
    // A larger scale carries the edges of the area further past the shape's box, so the figure
    // shrinks: at 125 the box spans about 80 percent of the area.
    const int scale = dice.Between(100, 125);
    Grid outside;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; x += Car::WIDTH) {
            // Measures from the middle of a lane, which keeps both sides alike: for an area 20
            // wide, cars 2 wide and scale 100, the first lane is at -90 and the last at 90.
            const int across = (2 * x + Car::WIDTH - area.width) * scale / area.width;
            const int along = (2 * y + 1 - area.height) * scale / area.height;
            if (!shape(across, along)) outside.Add({area.x + x, area.y + y, Car::WIDTH, 1});
        }
    }
    // The cars so far belong to the frame; counting them keeps them out of the outline below.
    const size_t framing = pattern.Drawn().cars.size();
    ParkWhereOpen(pattern, area, outside, Axis::Y, ThrowLength(dice));

    Grid outlined;
    for (size_t i = framing; i < pattern.Drawn().cars.size(); ++i) {
        const Area cells = pattern.Drawn().cars[i].Cells();
        // Widened to the left and right only, so the level cars of the ground stop an aisle short
        // of the figure's flanks but may lie right above or below it.
        outlined.Add({cells.x - AISLE, cells.y, cells.width + 2 * AISLE, cells.height});
    }
    ParkWhereOpen(pattern, area, outlined, Axis::X, ThrowLength(dice));
    return pattern;
}

}  // namespace Levels::BossPatterns
