#pragma once

#include <string_view>

namespace Velum::Scripts::Utils::DebugEditorLogger {

/// An error line that can be switched off, and can begin with the frame's number in square brackets.
void LogError(std::string_view logStr, bool isLog = true, bool isShowFrameCount = true);

}  // namespace Velum::Scripts::Utils::DebugEditorLogger
