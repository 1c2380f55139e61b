#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/LaunchOptions.h"

namespace Drive {

/// The device that the scripted player pretends to be.
struct DriveOptions {
    LaunchOptions launch;        ///< Without a data folder, a new temporary one is used.
    std::array<int, 2> notch{};  ///< Top and bottom, in pixels.
    uint64_t seed = 1;
    std::optional<int64_t> now;  ///< Unix seconds.
    std::string language = "en";
    std::string region = "US";
};

}  // namespace Drive
