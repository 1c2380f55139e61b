#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

constexpr glm::ivec2 SCREEN_SIZE{540, 960};
constexpr int SCALE_STEPS = 60;

/// A page full of text, drawn at rest or while it zooms.
void DrawText(benchmark::State& state, bool zooms) {
    const Window window({.size = SCREEN_SIZE, .isOffscreen = true});
    Screen::SetSize(SCREEN_SIZE.x, SCREEN_SIZE.y);
    Graphics::Start();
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
        if (zooms) text->Object().SetLocalScale(1 - static_cast<float>(frame++ % SCALE_STEPS) / SCALE_STEPS);
        Graphics::Draw();
        Graphics::Finish();
    }
    Scene::Clear();
    Graphics::Shutdown();
}

BENCHMARK_CAPTURE(DrawText, AtRest, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawText, Zooming, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
