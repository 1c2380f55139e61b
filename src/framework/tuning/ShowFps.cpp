/*
 * Averages the frame rate over an interval of real time, by dividing the frames counted since the
 * last reading by the seconds that really passed, and writes it to the text.
 */
#include "framework/tuning/ShowFps.h"

#include <fmt/core.h>

#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"

using namespace Engine;

void ShowFps::Configure(const Properties& settings) {
    settings.Read("IsDefaultShowFps", _isDefaultShowFps);
    settings.Read("UpdateInterval", _updateInterval);
}

void ShowFps::OnCreate() {
    if (!_isDefaultShowFps) Object().SetActive(false);
}

void ShowFps::OnUpdate() {
    const double seconds = Clock::Realtime() - _lastUpdateTime;
    if (seconds < _updateInterval) return;
    // The first reading has no earlier count to subtract, so it only sets the starting point.
    // Later, 90 frames in 1.5 seconds give 60.00.
    if (_lastUpdateFrameCount) {
        const auto frames = static_cast<double>(Clock::FrameCount() - *_lastUpdateFrameCount);
        Require<Text>()->SetText(fmt::format("FPS : {:.2f}", frames / seconds));
    }
    _lastUpdateTime = Clock::Realtime();
    _lastUpdateFrameCount = Clock::FrameCount();
}
