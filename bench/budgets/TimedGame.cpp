#include "budgets/TimedGame.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "drive/Frames.h"
#include "drive/Level.h"
#include "drive/Measures.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "game/level/Metrics.h"
#include "game/pedestrian/GrandmaController.h"
#include "levels/rules/Solver.h"
#include "support/BareGround.h"

using namespace Engine;

namespace {

constexpr int FLOOR_FRAMES = 100;
constexpr double PATIENCE_SECONDS = 30;
/// In cells: ways that only touch do not cross, and a pedestrian is given a wide berth.
constexpr float CLEARANCE = 0.2F;
constexpr float PEDESTRIAN_ROOM = 3;

int CountMovingCars() {
    const auto level = GameController::Current();
    const auto isUnderWay = [](Ref<CarController> car) { return car && car->State() != CarState::Stopped; };
    return level ? static_cast<int>(std::ranges::count_if(level->GetCars(), isUnderWay)) : 0;
}

/// A swipe, with the ground that it takes the car over.
struct Trip {
    Ref<CarController> car;
    Rect way;
};

Trip Plan(const GameController& level, const Levels::Move& move) {
    const Vec2 corner = level.GetMetrics()->ParkRect().Min() + Vec2(move.swept.x, move.swept.y);
    const Vec2 size(move.swept.width, move.swept.height);
    return {Drive::CarWithId(move.car), Rect::FromCenter(corner + size / 2.0F, size - CLEARANCE)};
}

bool IsClear(const Trip& trip, const std::vector<Trip>& earlier) {
    const auto holdsUp = [&](const Trip& other) {
        return other.car && !other.car->IsMovable() && other.way.Overlaps(trip.way) && other.car->Overlaps(other.way);
    };
    const auto isInDanger = [&](Ref<GrandmaController> pedestrian) {
        const Vec3 position = pedestrian->Object().Position();
        return trip.way.Overlaps(Rect::FromCenter({position.x, position.z}, Vec2{PEDESTRIAN_ROOM}));
    };
    return trip.car->IsMovable() && std::ranges::none_of(earlier, holdsUp) &&
           std::ranges::none_of(Scene::Top().GetAllInChildren<GrandmaController>(), isInDanger);
}

}  // namespace

std::vector<double> Each(const Frames& frames, double FrameCost::* figure) {
    std::vector<double> figures(frames.size());
    std::ranges::transform(frames, figures.begin(), figure);
    return figures;
}

TimedGame::TimedGame(bool isOffscreen) : _screen(isOffscreen), _driver({.launch = {.size = BenchScreen::SIZE}}) {}

void TimedGame::Do(const std::string& command) {
    const auto answer = _driver.Execute(command);
    if (!answer["ok"].get<bool>()) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
}

Frames TimedGame::Record(const std::function<void()>& play) {
    Frames frames;
    Drive::WrapFrames([&](void (*step)()) {
        FrameCost& frame = frames.emplace_back();
        frame.update = Drive::Milliseconds(step);
        frame.whole = frame.update + Drive::Milliseconds([this] { Draw(); });
        frame.drawCalls = Graphics::Stats().drawCalls;
        frame.triangles = Graphics::Stats().triangles;
        frame.movingCars = CountMovingCars();
    });
    play();
    Drive::WrapFrames({});
    return frames;
}

void TimedGame::WaitForCars() {
    Drive::RunFrame();
    if (GameController::Current()->Data->IsBoss()) GameController::Current()->BuildBossCars();
    Do("ready");
}

void TimedGame::Solve(int carsAtOnce) {
    const GameController& level = *GameController::Current();
    const auto solution = Levels::Solve(level.Data->Puzzle);
    std::vector<Trip> trips;
    for (const Levels::Move& move : solution.value().moves) {
        const Trip trip = Plan(level, move);
        Drive::RunUntil([&] { return level.IsGameOver() || (CountMovingCars() < carsAtOnce && IsClear(trip, trips)); },
                        PATIENCE_SECONDS, "a clear way");
        if (level.IsGameOver()) return;
        Drive::SwipeCar(*trip.car, move.direction);
        trips.push_back(trip);
    }
    Drive::RunUntil([&] { return level.IsGameOver(); }, PATIENCE_SECONDS, "the last car");
}

double TimedGame::MeasureFloor() {
    for (int index = 0; index < Scene::Top().ChildCount(); ++index) {
        SceneObject& root = Scene::Top().ChildAt(index);
        if (root.GetInChildren<Camera>() || root.GetInChildren<Renderer>() || root.Name() == "GameCanvas") root.SetActive(false);
    }
    const BareGround ground;
    std::vector<double> times;
    for (int frame = 0; frame < FLOOR_FRAMES; ++frame) {
        ground.Spoil();
        times.push_back(Drive::Milliseconds([this] { Draw(); }));
    }
    return Drive::Median(times);
}
