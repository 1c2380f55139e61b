/*
 * Opens a window of fixed size, tells the engine that size, and draws frames in it for timing.
 */
#include "support/BenchScreen.h"

#include <benchmark/benchmark.h>

#include "engine/device/Screen.h"
#include "engine/device/WindowLoop.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"

using namespace Engine;

BenchScreen::BenchScreen(bool isOffscreen) : _window({.size = SIZE, .isOffscreen = isOffscreen}) {
    Screen::SetSize(SIZE.x, SIZE.y);
}

BenchScreen::~BenchScreen() {
    Scene::Clear();
}

void BenchScreen::Draw() {
    ShowFrame(_window);
    // Without this wait the time could cover only the handing over of the work, not the drawing.
    Graphics::Finish();
}

void AsFrameTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}
