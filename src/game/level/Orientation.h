#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

/// A direction on the lot. North is +z, up the screen; east is +x. The numbers are stored in level files.
enum class Orientation : int32_t { North, South, East, West, Unknown };

/// The name, or the number of a value that has none.
std::string ToString(Orientation orientation);

namespace OrientationExtensions {

bool IsVertical(Orientation orientation);
/// Of length 1, or zero for `Unknown`.
Engine::Vec3 Vector(Orientation orientation);
/// `Unknown` for a vector that runs along neither axis.
Orientation GetOrientation(Engine::Vec3 vector);

}  // namespace OrientationExtensions

namespace CarExtensions {

/// The Euler angles of a car body that faces that way.
Engine::Vec3 CarRotation(Orientation orientation);

}  // namespace CarExtensions
