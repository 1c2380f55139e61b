#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

/// A car's footprint: two cells wide and three, four or five long. The numbers are stored in level files.
enum class CarType : int32_t { Car2_3, Car2_4, Car2_5 };

/// The name, or the number of a value that has none.
std::string ToString(CarType type);

namespace CarTypeExtension {

/// Width and length in cells; zero for an unknown type.
Engine::Vec2 Size(CarType type);
/// How far behind the front the driver sits.
float GetFrontOffset(CarType type);

}  // namespace CarTypeExtension
