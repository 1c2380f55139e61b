/*
 * Names the city's sound clips once, so that code need not repeat their text.
 */
#pragma once

#include <array>
#include <string_view>

/// The sound effects of the archive "city".
namespace BuildAudioEffects {

inline constexpr std::string_view BuildHouseLevel = "house_level_up";
inline constexpr std::string_view BlockCompleted = "block_complete";
inline constexpr std::string_view HouseBomb = "house_tap";
inline constexpr std::string_view HouseJump = "house_jump";

// A clip added above must be added here too, or code that walks this list misses it.
inline constexpr std::array ALL{BuildHouseLevel, BlockCompleted, HouseBomb, HouseJump};

}  // namespace BuildAudioEffects
