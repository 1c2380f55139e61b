#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Levels {

/// The JSON record with which a server offers the package that has these bytes at that address.
std::string ReleaseRecord(std::string_view packageBytes, const std::string& resource, uint32_t dataVersion);

}  // namespace Levels
