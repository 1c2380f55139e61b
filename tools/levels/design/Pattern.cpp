/*
 * Draws cars and obstacles together with their mirror images. Blocks and rings are broken down
 * into single cars that go through Park, which checks them against the cells taken so far. In a
 * symmetric pattern a block may thus cover its own images: cars that are there already are left
 * out.
 */
#include "levels/design/Pattern.h"

#include <algorithm>

namespace Levels {
namespace {

/// Lengths that add up to the span, read the same from both ends where that can be, and are near to the one wanted.
std::vector<int> Divide(int span, int wanted) {
    if (span < Car::MIN_LENGTH) return {};
    const int fewest = (span + Car::MAX_LENGTH - 1) / Car::MAX_LENGTH;
    const int most = span / Car::MIN_LENGTH;
    int count = std::clamp((span + wanted / 2) / wanted, fewest, most);
    // An odd span cannot be split evenly into an even number of cars. For 15 cells and a wanted 4,
    // the count of 4 becomes 5, or 3 if 5 would make them too short.
    if (count % 2 == 0 && span % 2 == 1) count = count < most ? count + 1 : std::max(count - 1, fewest);

    std::vector<int> lengths(count, span / count);
    int spare = span % count;
    // Spare cells go on in pairs from the ends inwards, and a last odd one to the middle: 14 cells
    // for four cars give 4, 3, 3, 4, and 13 for three give 4, 5, 4.
    for (int i = 0; spare >= 2; ++i, spare -= 2) {
        ++lengths[i];
        ++lengths[count - 1 - i];
    }
    lengths[count / 2] += spare;
    return lengths;
}

}  // namespace

void Pattern::Park(const Car& car) {
    if (!Bounds().Contains(car.Cells())) return;
    std::vector<Car> images;
    for (const Flip flip : Flips(_symmetry)) {
        const Car image = flip.Apply(_lot, car);
        const Area cells = image.Cells();
        // A car on a middle line can be its own image. This has to come before the overlap test,
        // which would refuse it.
        if (std::ranges::any_of(images, [&](const Car& other) { return other.Cells() == cells; })) continue;
        const auto overlaps = [&](const Car& other) { return other.Cells().Overlaps(cells); };
        // One image that does not fit refuses the whole set, so nothing is parked until all have
        // been checked.
        if (_taken.Touches(cells) || std::ranges::any_of(images, overlaps)) return;
        images.push_back(image);
    }
    for (const Car& image : images) {
        _lot.cars.push_back(image);
        _taken.Add(image.Cells());
    }
}

void Pattern::PutObstacle(const Area& cells) {
    for (const Flip flip : Flips(_symmetry)) {
        _lot.fixed.Add(flip.Apply(_lot, cells));
        _taken.Add(flip.Apply(_lot, cells));
    }
}

void Pattern::ParkBlock(const Area& area, Axis axis, Way facing, int length) {
    const Axis across = Across(axis);
    const std::vector<int> lengths = Divide(area.Size(axis), length);
    for (int lane = area.Start(across); lane + Car::WIDTH <= area.End(across); lane += Car::WIDTH) {
        int start = area.Start(axis);
        for (const int each : lengths) {
            Park({axis, lane, start, each, facing});
            start += each;
        }
    }
}

void Pattern::ParkRing(const Area& area, int thickness, int length) {
    // Each side leaves one corner to the next, so the blocks do not overlap. In a ring of 10 by 8,
    // 2 thick, the first covers x 0 to 7 and the second starts at x 8.
    const auto [x, y, width, height] = area;
    ParkBlock({x, y + height - thickness, width - thickness, thickness}, Axis::X, Way::Up, length);
    ParkBlock({x + width - thickness, y + thickness, thickness, height - thickness}, Axis::Y, Way::Down, length);
    ParkBlock({x + thickness, y, width - thickness, thickness}, Axis::X, Way::Down, length);
    ParkBlock({x, y, thickness, height - thickness}, Axis::Y, Way::Up, length);
}

}  // namespace Levels
