#include <benchmark/benchmark.h>

#include "engine/assets/Archive.h"
#include "game/level/format/LevelFormat.h"
#include "game/level/rules/LevelRules.h"
#include "game/store/PuzzleBundle.h"
#include "support/FullestBossLevel.h"
#include "support/GreatGridlock.h"

namespace {

constexpr int LAST_BOSS = 999;

PuzzleBundle OpenBuiltin(LevelCheck check = LevelCheck::Record) {
    LevelFormat::RegisterResolver();
    return PuzzleBundle::Open(Engine::Archive::OpenShipped("puzzles"), PuzzlePkg::BUILTIN_VERSION, check).value();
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

/// A level of a downloaded package is proven as it is read: what that adds to the read of the last boss.
void ReadLevelWithCheck(benchmark::State& state) {
    const PuzzleBundle bundle = OpenBuiltin(static_cast<LevelCheck>(state.range(0)));
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(bundle.Load({.IsBoss = true, .Index = LAST_BOSS}).value());
    }
}
BENCHMARK(ReadLevelWithCheck)
    ->ArgName("all_rules")
    ->Arg(static_cast<int>(LevelCheck::Record))
    ->Arg(static_cast<int>(LevelCheck::AllRules))
    ->Unit(benchmark::kMicrosecond);

/// Every rule, the solver's search included, on the built-in level with the most cars.
void ProveFullestBossLevel(benchmark::State& state) {
    const Puzzle& level = FullestBossLevel();
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(Levels::FindBrokenRule(level));
    }
    state.counters["cars"] = static_cast<double>(level.Cars.size());
}
BENCHMARK(ProveFullestBossLevel)->Unit(benchmark::kMicrosecond);

/// The dearest level that a package can hold: the solver searches until its limit and then refuses it.
void RefuseLevelThatExhaustsTheSolver(benchmark::State& state) {
    const Puzzle level = GreatGridlock(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(Levels::FindBrokenRule(level).value());
    }
    state.counters["cars"] = static_cast<double>(level.Cars.size());
}
BENCHMARK(RefuseLevelThatExhaustsTheSolver)
    ->ArgNames({"width", "height"})
    ->Args({24, 30})
    ->Args({Levels::Grid::MAX_SIDE, Levels::Grid::MAX_SIDE})
    ->Unit(benchmark::kMillisecond);

}  // namespace
