/*
 * Converts a direction to a name, a unit vector and the turn of a car body, and a vector back to a
 * direction. `GetOrientation` compares its input with the results of `Vector`, so the two keep the
 * same axes. Values outside the four directions fall to zero vectors or to a number as text.
 */
#include "game/level/Orientation.h"

std::string ToString(Orientation orientation) {
    switch (orientation) {
    case Orientation::North: return "North";
    case Orientation::South: return "South";
    case Orientation::East: return "East";
    case Orientation::West: return "West";
    case Orientation::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int32_t>(orientation));
}

bool OrientationExtensions::IsVertical(Orientation orientation) {
    return orientation == Orientation::North || orientation == Orientation::South;
}

Engine::Vec3 OrientationExtensions::Vector(Orientation orientation) {
    switch (orientation) {
    case Orientation::North: return {0, 0, 1};
    case Orientation::South: return {0, 0, -1};
    case Orientation::East: return {1, 0, 0};
    case Orientation::West: return {-1, 0, 0};
    default: return {0, 0, 0};
    }
}

Orientation OrientationExtensions::GetOrientation(Engine::Vec3 vector) {
    // Scaling to length 1 makes the length irrelevant: (0, 0, 5) becomes (0, 0, 1) and matches
    // North.
    const Engine::Vec3 direction = Engine::Normalized(vector);
    for (const auto candidate : {Orientation::North, Orientation::South, Orientation::West, Orientation::East}) {
        if (Engine::SameVector(direction, Vector(candidate))) return candidate;
    }
    return Orientation::Unknown;
}

Engine::Vec3 CarExtensions::CarRotation(Orientation orientation) {
    switch (orientation) {
    case Orientation::South: return {0, 180, 0};
    case Orientation::East: return {0, 90, 0};
    case Orientation::West: return {0, -90, 0};
    // North shares this case with `Unknown`, since an unturned body already faces +z.
    default: return {0, 0, 0};
    }
}
