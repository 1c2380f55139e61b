/*
 * Starts one game, brings it to the puzzle scene and only then runs the benchmarks, which reach it
 * through a pointer to main's local.
 */
#include <benchmark/benchmark.h>

#include "RunningGame.h"
#include "drive/Level.h"

namespace {

Drive::Driver* s_game = nullptr;

}  // namespace

Drive::Driver& RunningGame() {
    return *s_game;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Engine::Log::SetPrintedLevel(Engine::Log::Level::Error);
    Drive::Driver game({});
    s_game = &game;
    Drive::AwaitPuzzleScene();
    benchmark::RunSpecifiedBenchmarks();
}
