#include "engine/device/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/device/WindowEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Keeps frames on an even beat, and measures them.
class Pacer {
public:
    /// Seconds since the last call.
    double BeginFrame() {
        const SteadyClock::time_point now = SteadyClock::now();
        return Duration(now - std::exchange(_frameStart, now)).count();
    }

    void SleepUntilNextFrame() {
        const auto period =
            std::chrono::duration_cast<SteadyClock::duration>(Duration(1.0 / Runtime::TargetFrameRate()));
        // A late frame moves the beat, so that the following ones do not rush to catch up.
        _nextFrame = std::max(_nextFrame + period, SteadyClock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

private:
    SteadyClock::time_point _frameStart = SteadyClock::now();
    SteadyClock::time_point _nextFrame = _frameStart;
};

void WaitWhileMinimized(const Window& window) {
    Input::PushCancel();
    Mixer::SetMuted(true);
    Runtime::OnBackground().Emit(true);
    while (window.IsMinimized() && !Runtime::IsQuitRequested()) {
        WaitForWindowEvents();
        PumpWindowEvents(window);
    }
    if (Runtime::IsQuitRequested()) return;
    Mixer::SetMuted(false);
    Runtime::OnBackground().Emit(false);
}

}  // namespace

bool ShowFrame(Window& window, bool mustShow) {
    // A still screen is neither drawn nor presented: the window keeps showing it.
    if (!Graphics::Draw(window.Viewport(), window.PixelSize(), mustShow)) return false;
    window.Present();
    return true;
}

void RunWindowLoop(Window& window, std::function<void()> afterFirstFrame) {
    Pacer pacer;
    while (!Runtime::IsQuitRequested()) {
        bool mustShow = PumpWindowEvents(window);
        if (window.IsMinimized()) {
            WaitWhileMinimized(window);
            mustShow = true;
        }

        const Rect viewport = window.Viewport();
        Screen::SetSize(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
        Runtime::Step(pacer.BeginFrame());
        ShowFrame(window, mustShow);
        if (afterFirstFrame) std::exchange(afterFirstFrame, nullptr)();
        pacer.SleepUntilNextFrame();
    }
}

}  // namespace Engine
