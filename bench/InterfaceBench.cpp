/*
 * Times frames of a canvas that holds one text as tall as the reference screen. Each pass moves
 * the clock by one fixed step and draws, with the scale left alone or changed first.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "support/BenchScreen.h"

using namespace Engine;

namespace {

constexpr int SCALE_STEPS = 60;

/// A page full of text, drawn at rest or while it zooms.
void DrawText(benchmark::State& state, bool zooms) {
    BenchScreen screen;
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->Add<Canvas>();
    canvas->Add<CanvasScaler>();
    const Ref<Text> text = SceneObject::Create("Page", canvas)->Add<Text>();
    text->GetRectTransform().Stretch();
    while (text->PreferredHeight() < CanvasScaler::REFERENCE_SIZE.y) {
        text->SetText(text->GetText() + "Swipe the car. Проведите по машине. 車をスワイプ。자동차를 미세요. ");
    }

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Clock::Advance(Clock::FIXED_DELTA);
        // Frame 0 has scale 1, frame 30 has 0.5 and frame 59 has 1/60; frame 60 starts again at 1,
        // so the scale never reaches zero.
        if (zooms) text->Object().SetLocalScale(1 - static_cast<float>(frame++ % SCALE_STEPS) / SCALE_STEPS);
        screen.Draw();
    }
}

BENCHMARK_CAPTURE(DrawText, AtRest, false)->Apply(AsFrameTime);
BENCHMARK_CAPTURE(DrawText, Zooming, true)->Apply(AsFrameTime);

}  // namespace
