#pragma once

#include "engine/device/Window.h"

namespace benchmark::internal {
class Benchmark;
}

/// The screen that all frame times are taken on. It empties the scene as it goes.
class BenchScreen {
public:
    static constexpr glm::ivec2 SIZE{540, 960};

    explicit BenchScreen(bool isOffscreen = true);
    ~BenchScreen();

    /// Draws and presents a frame as the game does, and waits until that is done.
    void Draw();

private:
    Engine::Window _window;
};

/// For `->Apply`. The software renderer works on many threads, so the time that counts is the wall's.
void AsFrameTime(benchmark::internal::Benchmark* benchmark);
