/*
 * Measures what the city scene costs: the time and draw calls of a full picture near and far, and
 * the memory in use over repeated trips between the puzzle and the city. Each benchmark raises the
 * buildings first, then drives the shared game through the scene changes and reads its figures
 * with the `stats 1` command. Both end in the puzzle scene, so the next one can start from there.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "RunningGame.h"
#include "city/BuildController.h"
#include "city/BuildManager.h"
#include "drive/Frames.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "support/FinishedCity.h"

namespace {

constexpr int FRAMES = 120;
constexpr int WARM_UP_TRIPS = 5;

// Runs the command anew on each call, so two figures read one after the other come from two runs
// of it. A figure that the answer lacks makes `at` throw.
double Measure(const char* figure) {
    return RunningGame().Execute("stats 1").at(figure).get<double>();
}

void EnterCity() {
    Utils::LoadSceneAsync(*Managers::Build(), Utils::CITY_SCENE_NAME,
                          [] { AssetBundleHelper::Load(Utils::CITY_NAME); });
    Drive::RunUntil(Utils::IsInCityScene, Drive::USUAL_PATIENCE_SECONDS, "the city");
    Drive::RunSeconds(1);
}

void LeaveCity() {
    BuildController::Current()->OnExitClicked();
    Drive::RunUntil(Utils::IsInGameScene, Drive::USUAL_PATIENCE_SECONDS, "the puzzle");
    Drive::RunSeconds(1);
}

/// A whole frame, to be set against Render/Floor.
void DrawTheFullCity(benchmark::State& state, const char* pinch) {
    BuildEverything();
    EnterCity();
    RunningGame().Execute(pinch);
    Drive::RunSeconds(1);
    for ([[maybe_unused]] auto frame : state) {
        Measure("draw_ms");
    }
    state.counters["draw_calls"] = Measure("draw_calls");
    state.counters["rss_mb"] = Measure("rss_mb");
    LeaveCity();
}

void AsFrameTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(FRAMES)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(DrawTheFullCity, Near, "pinch 3")->Apply(AsFrameTime);
BENCHMARK_CAPTURE(DrawTheFullCity, Far, "pinch 0.3")->Apply(AsFrameTime);

/// Draws both scenes, so that their textures reach GL, and gives the memory in use back in the puzzle.
double MakeTrip() {
    EnterCity();
    Measure("rss_mb");
    LeaveCity();
    return Measure("rss_mb");
}

void TripsToTheCity(benchmark::State& state) {
    BuildEverything();
    // Each trip overwrites the counter, so what stays is the memory after the fifth, once
    // first-time loading is behind.
    for (int trip = 0; trip < WARM_UP_TRIPS; ++trip) {
        state.counters["rss_mb_before"] = MakeTrip();
    }
    for ([[maybe_unused]] auto trip : state) {
        state.counters["rss_mb_after"] = MakeTrip();
    }
}
BENCHMARK(TripsToTheCity)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
