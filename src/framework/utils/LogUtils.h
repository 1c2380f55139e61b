#pragma once

#include <string_view>

namespace LogUtils {

/// A trace line and the source file it comes from. This build drops them.
inline void Log(std::string_view /*text*/, std::string_view /*file*/ = __builtin_FILE()) {}

}  // namespace LogUtils
