#include <benchmark/benchmark.h>

#include "engine/assets/Archive.h"
#include "game/level/format/LevelFormat.h"
#include "game/store/PuzzleBundle.h"

namespace {

constexpr int LAST_BOSS = 999;

PuzzleBundle OpenBuiltin() {
    LevelFormat::RegisterResolver();
    return PuzzleBundle::Open(Engine::Archive::OpenShipped("puzzles"), PuzzlePkg::BUILTIN_VERSION).value();
}

/// What a start of the game pays. The budget is 20 ms.
void OpenPackageAndReadLevel(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(OpenBuiltin().Load({.IsBoss = true, .Index = LAST_BOSS}).value());
    }
}
BENCHMARK(OpenPackageAndReadLevel)->Unit(benchmark::kMillisecond);

/// The cost of a level must not depend on how many were read before it.
void ReadLevelAfterOthers(benchmark::State& state) {
    const PuzzleBundle bundle = OpenBuiltin();
    for (int i = 0; i < state.range(0); ++i) {
        bundle.Load({.Index = i});
    }
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(bundle.Load({.IsBoss = true, .Index = LAST_BOSS}).value());
    }
}
BENCHMARK(ReadLevelAfterOthers)->Arg(0)->Arg(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
