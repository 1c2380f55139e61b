#include <algorithm>
#include <random>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "RunningGame.h"
#include "drive/Frames.h"
#include "drive/Level.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "support/FullestBossLevel.h"

namespace {

constexpr int MOVING_CARS = 10;
constexpr int FRAMES_PER_SWIPE = 3;

/// The fullest boss level with only so many of its cars, and without pedestrians. It is walled in, so that cars never
/// run out.
Puzzle ClosedLot(int64_t cars) {
    Puzzle lot = FullestBossLevel();
    // Shuffled, so that every count has cars of all three lengths.
    std::ranges::shuffle(lot.Cars, std::mt19937(static_cast<unsigned>(lot.Cars.size())));
    lot.Cars.resize(std::min<size_t>(cars, lot.Cars.size()));
    lot.Grandmas.clear();
    lot.Wall = {{{0, lot.Width}}, {{0, lot.Width}}, {{0, lot.Height}}, {{0, lot.Height}}};
    return lot;
}

/// Starts the next cars in turn that can move.
void StartCars(int64_t count, size_t& turn) {
    const GameController::Cars& cars = Drive::CurrentLevel().GetCars();
    for (size_t tries = 0; count > 0 && tries < cars.size(); ++tries, ++turn) {
        CarController& car = *cars[turn % cars.size()];
        if (!car.IsMovable()) continue;
        const Engine::Vec3 forward = OrientationExtensions::Vector(car.Data().Orientaion);
        car.StartMove(OrientationExtensions::GetOrientation(turn / cars.size() % 2 == 0 ? forward : -forward));
        --count;
    }
}

void KeepCarsMoving(size_t& turn) {
    const GameController::Cars& cars = Drive::CurrentLevel().GetCars();
    StartCars(MOVING_CARS - std::ranges::count_if(cars, [](const auto& car) { return car->IsMoving(); }), turn);
}

/// Harder than play ever is: the cars crash all the time, with their smoke, emoji and sounds.
void FrameWithTenCarsMoving(benchmark::State& state) {
    Drive::LoadLevel(ClosedLot(state.range(0)));
    size_t turn = 0;
    for ([[maybe_unused]] auto frame : state) {
        KeepCarsMoving(turn);
        Drive::RunFrame();
    }
    state.counters["cars"] = static_cast<double>(Drive::CurrentLevel().GetCars().size());
}
BENCHMARK(FrameWithTenCarsMoving)->Arg(22)->Arg(45)->Arg(90)->Unit(benchmark::kMillisecond);

/// Shows how a frame grows with the cars alone. Above, a fuller lot also crashes sooner, and so has more effects going.
void FrameWithSteadySwipes(benchmark::State& state) {
    Drive::LoadLevel(ClosedLot(state.range(0)));
    size_t turn = 0;
    int frames = 0;
    for ([[maybe_unused]] auto frame : state) {
        if (frames++ % FRAMES_PER_SWIPE == 0) StartCars(1, turn);
        Drive::RunFrame();
    }
}
BENCHMARK(FrameWithSteadySwipes)->Arg(22)->Arg(45)->Arg(90)->Unit(benchmark::kMillisecond);

/// From the end of one scene to the frame in which the next has its cars.
void BuildTheFullestLevel(benchmark::State& state) {
    const Puzzle& level = FullestBossLevel();
    for ([[maybe_unused]] auto build : state) {
        Drive::QueueLevel(level);
        Drive::RunFrame();
        while (Drive::CurrentLevel().GetCars().empty())
            Drive::RunFrame();
    }
}
BENCHMARK(BuildTheFullestLevel)->Unit(benchmark::kMillisecond);

void DrawCallsByCars(benchmark::State& state) {
    Drive::Driver& game = RunningGame();
    Drive::LoadLevel(ClosedLot(state.range(0)));
    for ([[maybe_unused]] auto frame : state) {
        // The first frame of a level draws all of it; later ones only what has changed.
        state.counters["draw_calls"] = game.Execute("stats 1").at("draw_calls").get<double>();
    }
}
BENCHMARK(DrawCallsByCars)->Arg(22)->Arg(45)->Arg(90)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
