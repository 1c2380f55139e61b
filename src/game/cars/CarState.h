#pragma once

#include <cstdint>
#include <string_view>

/// Where a car is in its life, from standing on the lot to driving off beyond the exit.
enum class CarState : int32_t { Stopped, Moving, Turnning, Waiting, PASSING_EXIT, PASSED_EXIT };

constexpr std::string_view ToString(CarState state) {
    constexpr std::string_view NAMES[] = {"Stopped", "Moving", "Turnning", "Waiting", "PASSING_EXIT", "PASSED_EXIT"};
    return NAMES[static_cast<int>(state)];
}
