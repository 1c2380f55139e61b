/*
 * Describes a lot's bounds and car areas as text from each flip, both as it is and transposed, and
 * keeps the smallest text, so that it does not matter which of these views the lot came in.
 */
#include "levels/package/Fingerprint.h"

#include <algorithm>

#include "levels/design/Symmetry.h"

namespace Levels {
namespace {

std::string Describe(const Lot& lot, Flip flip, bool transposed) {
    const auto seen = [&](const Area& area) {
        const Area flipped = flip.Apply(lot, area);
        return transposed ? Area{flipped.y, flipped.x, flipped.height, flipped.width} : flipped;
    };
    std::vector<Area> areas{seen(lot.Bounds())};
    for (const Car& car : lot.cars) {
        areas.push_back(seen(car.Cells()));
    }
    // The order in which the lot lists its cars must not show in the text.
    std::ranges::sort(areas);
    std::string text;
    for (const Area& area : areas) {
        for (const int number : {area.x, area.y, area.width, area.height}) {
            // One byte a number, so numbers must fit into one to stay distinct.
            text.push_back(static_cast<char>(number));
        }
    }
    return text;
}

}  // namespace

std::string Fingerprint(const Lot& lot) {
    std::vector<std::string> views;
    for (const Flip flip : Flips(Symmetry::BothMirrors)) {
        views.push_back(Describe(lot, flip, false));
        views.push_back(Describe(lot, flip, true));
    }
    return std::ranges::min(views);
}

}  // namespace Levels
