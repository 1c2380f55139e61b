/*
 * Moves the game on by a fixed step, however long that really takes, and builds its waits on
 * counted frames. Both waits go through the one function that runs a frame, which refuses once the
 * game has quit and hands the step to the wrapper if there is one.
 */
#include "drive/Frames.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "engine/scene/Runtime.h"

namespace Drive {
namespace {

constexpr std::chrono::microseconds POLL_INTERVAL{200};

std::function<void(void (*)())> s_wrapper;

void Step() {
    Engine::Runtime::Step(FRAME_SECONDS);
}

long FramesIn(double seconds) {
    return std::lround(seconds / FRAME_SECONDS);
}

}  // namespace

void RunFrame() {
    if (Engine::Runtime::IsQuitRequested()) throw std::runtime_error("the game has quit");
    const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(FRAME_SECONDS);
    // Without this pause, a patience of 15 s could run out in a moment of real time, before the
    // work had a chance to finish.
    while (Engine::Runtime::IsBusy() && std::chrono::steady_clock::now() < frameEnd) {
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    s_wrapper ? s_wrapper(Step) : Step();
}

void RunSeconds(double seconds) {
    for (long frame = 0; frame < FramesIn(seconds); ++frame) {
        RunFrame();
    }
}

void RunUntil(const std::function<bool()>& condition, double seconds, std::string_view awaited) {
    // The condition is tested before each frame, so one that already holds costs none, and once
    // more after the last.
    for (long frame = 0; !condition(); ++frame) {
        if (frame >= FramesIn(seconds)) throw std::runtime_error(fmt::format("waited {} s for {}", seconds, awaited));
        RunFrame();
    }
}

void WatchFrames(std::function<void()> watcher) {
    WrapFrames([watcher = std::move(watcher)](void (*step)()) {
        step();
        if (watcher) watcher();
    });
}

void WrapFrames(std::function<void(void (*step)())> wrapper) {
    s_wrapper = std::move(wrapper);
}

}  // namespace Drive
