/*
 * Renders a level's size and cars as one line of text, without walls, obstacles or grandmas.
 */
#include "game/level/Puzzle.h"

#include <fmt/format.h>

std::string Puzzle::ToString() const {
    std::vector<std::string> cars;
    cars.reserve(Cars.size());
    for (const CarData& car : Cars) {
        cars.push_back(car.ToString());
    }
    return fmt::format("[{}x{}, Cars:[{}]]", Width, Height, fmt::join(cars, ","));
}
