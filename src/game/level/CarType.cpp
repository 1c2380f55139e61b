/*
 * Maps each car type to its name, its size in cells and its driver's offset.
 */
#include "game/level/CarType.h"

std::string ToString(CarType type) {
    switch (type) {
    case CarType::Car2_3: return "Car2_3";
    case CarType::Car2_4: return "Car2_4";
    case CarType::Car2_5: return "Car2_5";
    }
    // Reached by a number outside the enum, which a cast can produce; the log then shows that
    // number.
    return std::to_string(static_cast<int32_t>(type));
}

Engine::Vec2 CarTypeExtension::Size(CarType type) {
    switch (type) {
    case CarType::Car2_3: return {2, 3};
    case CarType::Car2_4: return {2, 4};
    case CarType::Car2_5: return {2, 5};
    }
    return {0, 0};
}

float CarTypeExtension::GetFrontOffset(CarType type) {
    return type == CarType::Car2_4 || type == CarType::Car2_5 ? 1.2F : 1.0F;
}
