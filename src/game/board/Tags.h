#pragma once

#include <string_view>

/// The tags by which a car tells what it has run into.
namespace Tags {

inline constexpr std::string_view CAR = "Car";
inline constexpr std::string_view WALL = "Wall";
inline constexpr std::string_view OBSTACLES = "Obstacles";
inline constexpr std::string_view GRANDMA = "Grandma";

}  // namespace Tags
