#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "RunningGame.h"
#include "drive/Frames.h"
#include "drive/Level.h"
#include "game/board/GameController.h"
#include "replay/Replay.h"
#include "shell/Managers.h"
#include "skins/SkinManager.h"

namespace {

constexpr int MEMORY_CYCLES = 20;

void LoadFullestLevel() {
    Drive::LoadLevel(
        std::ranges::max(Replay::ShippedLevels(), {}, [](const Puzzle& level) { return level.Cars.size(); }));
}

/// Puts on the skin at that position as the shop does, and runs the frame that ends the old one.
void Wear(SkinType type, int position) {
    SkinManager& skins = *Managers::Skin();
    const int id = skins.GetSkinInfoByIndex(type, position)->Id;
    if (type == SkinType::Car) skins.SetCarCurLoadedSkinRes(id);
    if (type == SkinType::Exhaust) skins.UpdateCurExhaustSkinId(id);
    if (type == SkinType::Theme) skins.ChangeThemeSkin(id);
    Drive::CurrentLevel().UpdateSkin(type);
    Drive::RunFrame();
}

/// Goes through the kind's skins, ending on its default, and calls back after each.
template <class Callback>
void WearEach(SkinType type, Callback onWorn) {
    for (int position = Managers::Skin()->GetSkinCount(type) - 1; position >= 0; --position) {
        Wear(type, position);
        onWorn();
    }
}

double Stat(const char* name) {
    return RunningGame().Execute("stats 1").at(name).get<double>();
}

/// An iteration is a round through all of the kind; the counters are of single changes, without drawing.
void ChangeSkin(benchmark::State& state, SkinType type) {
    using Clock = std::chrono::steady_clock;
    LoadFullestLevel();
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto round : state) {
        WearEach(type, [&, start = Clock::now()]() mutable {
            const Clock::time_point now = Clock::now();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(now - std::exchange(start, now)).count());
        });
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["slowest_ms"] = milliseconds.back();
}
BENCHMARK_CAPTURE(ChangeSkin, car, SkinType::Car)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeSkin, exhaust, SkinType::Exhaust)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeSkin, theme, SkinType::Theme)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The costliest picture among the kind's skins, in the frame that follows the change.
void DrawAfterSkinChange(benchmark::State& state, SkinType type) {
    LoadFullestLevel();
    // The first picture of a run also compiles the shaders.
    Stat("draw_ms");
    for ([[maybe_unused]] auto round : state) {
        WearEach(type, [&] {
            const auto stats = RunningGame().Execute("stats 1");
            for (const char* name : {"draw_ms", "draw_calls", "triangles"}) {
                state.counters[name] = std::max<double>(state.counters[name], stats.at(name).template get<double>());
            }
        });
    }
}
BENCHMARK_CAPTURE(DrawAfterSkinChange, car, SkinType::Car)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawAfterSkinChange, theme, SkinType::Theme)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Every skin is drawn, so that what it puts on the graphics card counts too.
void MemoryOverSkinCycles(benchmark::State& state) {
    LoadFullestLevel();
    std::vector<double> megabytes;
    for ([[maybe_unused]] auto cycle : state) {
        for (const SkinType type : {SkinType::Car, SkinType::Exhaust, SkinType::Theme}) {
            WearEach(type, [] { Stat("rss_mb"); });
        }
        megabytes.push_back(Stat("rss_mb"));
    }
    state.counters["mb_first"] = megabytes.front();
    state.counters["mb_halfway"] = megabytes[megabytes.size() / 2];
    state.counters["mb_last"] = megabytes.back();
}
BENCHMARK(MemoryOverSkinCycles)->Iterations(MEMORY_CYCLES)->Unit(benchmark::kMillisecond);

}  // namespace
