/*
 * Writes an error line to the engine's log unless the caller switches it off.
 */
#include "framework/utils/DebugEditorLogger.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

void Velum::Scripts::Utils::DebugEditorLogger::LogError(std::string_view logStr, bool isLog, bool isShowFrameCount) {
    if (!isLog) return;
    const std::string frame = isShowFrameCount ? fmt::format("[{}]", Engine::Clock::FrameCount()) : "";
    // The space stays when the frame number is left out, so the formatted line then begins with a
    // blank.
    Engine::Log::Error("{} {}", frame, logStr);
}
