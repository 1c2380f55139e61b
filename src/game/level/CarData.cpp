/*
 * Derives a parked car's grid footprint from its type and facing.
 */
#include "game/level/CarData.h"

#include <fmt/core.h>

IVec2 CarData::Footprint() const {
    const Engine::Vec2 size = CarTypeExtension::Size(Type);
    const auto width = static_cast<int>(size.x);
    const auto length = static_cast<int>(size.y);
    // Facing east or west swaps the sides: a Car2_3 covers 3 columns and 2 rows.
    return OrientationExtensions::IsVertical(Orientaion) ? IVec2{width, length} : IVec2{length, width};
}

std::string CarData::ToString() const {
    return fmt::format("[{}, {}, {}]", ::ToString(Type), ::ToString(Orientaion), Position.ToString());
}
