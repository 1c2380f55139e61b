/*
 * Drives the game by scripted commands and times the frames that they run. Record hangs a wrapper
 * on the frame loop, so every frame that the given play causes passes through it, whether it comes
 * from Do, WaitForCars or Solve. Solve follows the solver's moves but overlaps them, starting a
 * car once its way is clear of the earlier ones. MeasureFloor hides the game's own picture to time
 * a bare one on the same screen.
 */
#include "budgets/TimedGame.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "drive/Frames.h"
#include "drive/Level.h"
#include "drive/Measures.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "game/level/Metrics.h"
#include "game/level/rules/Solver.h"
#include "game/pedestrian/GrandmaController.h"
#include "support/BareGround.h"

using namespace Engine;

namespace {

constexpr int FLOOR_FRAMES = 60;
constexpr size_t MAX_FRAMES = 300;
constexpr double PATIENCE_SECONDS = 30;
/// In cells: ways that only touch do not cross, and a pedestrian is given a wide berth.
constexpr float CLEARANCE = 0.2F;
constexpr float PEDESTRIAN_ROOM = 3;

int CountMovingCars() {
    const auto level = GameController::Current();
    // A car's reference can be empty, and such a car does not count as moving.
    const auto isUnderWay = [](Ref<CarController> car) { return car && car->State() != CarState::Stopped; };
    return level ? static_cast<int>(std::ranges::count_if(level->GetCars(), isUnderWay)) : 0;
}

/// Switches off every component of a kind for as long as it lives.
template <class T>
class Hidden {
public:
    Hidden() {
        // Components that were already off leave the list, or the destructor would switch them on.
        std::erase_if(_components, [](Ref<T> component) { return !component->IsEnabled(); });
        Enable(false);
    }
    ~Hidden() { Enable(true); }

private:
    void Enable(bool isOn) const {
        for (const Ref<T>& component : _components) {
            component->SetEnabled(isOn);
        }
    }

    // Filled before the constructor's body runs, which then filters it. Components made later are
    // not in it and stay on.
    std::vector<Ref<T>> _components = Scene::Top().template GetAllInChildren<T>();
};

/// A swipe, with the ground that it takes the car over.
struct Trip {
    Ref<CarController> car;
    Rect way;
};

// Turns a solver's move, given in cells from the park's corner, into a place in the world. A swept
// area of 2 by 7 becomes 1.8 by 6.8 around the same centre, so ways side by side do not overlap.
Trip Plan(const GameController& level, const Levels::Move& move) {
    const Vec2 corner = level.GetMetrics()->ParkRect().Min() + Vec2(move.swept.x, move.swept.y);
    const Vec2 size(move.swept.width, move.swept.height);
    return {Drive::CarWithId(move.car), Rect::FromCenter(corner + size / 2.0F, size - CLEARANCE)};
}

bool IsClear(const Trip& trip, const std::vector<Trip>& earlier) {
    const auto holdsUp = [&](const Trip& other) {
        // An earlier car is in the way only while it exists, cannot be swiped, and still stands on
        // its own way, which crosses this one. Once it has left that ground the next car may go.
        return other.car && !other.car->IsMovable() && other.way.Overlaps(trip.way) && other.car->Overlaps(other.way);
    };
    const auto isInDanger = [&](Ref<GrandmaController> pedestrian) {
        const Vec3 position = pedestrian->Object().Position();
        // A square with sides of 3 around the pedestrian, so 1.5 to each side.
        return trip.way.Overlaps(Rect::FromCenter({position.x, position.z}, Vec2{PEDESTRIAN_ROOM}));
    };
    return trip.car->IsMovable() && std::ranges::none_of(earlier, holdsUp) &&
           std::ranges::none_of(Scene::Top().GetAllInChildren<GrandmaController>(), isInDanger);
}

}  // namespace

std::vector<double> Each(const Frames& frames, double FrameCost::*figure) {
    std::vector<double> figures(frames.size());
    std::ranges::transform(frames, figures.begin(), figure);
    return figures;
}

TimedGame::TimedGame(bool isOffscreen) : _screen(isOffscreen), _driver({.launch = {.size = BenchScreen::SIZE}}) {}

void TimedGame::Do(const std::string& command) {
    const auto answer = _driver.Execute(command);
    if (!answer["ok"].get<bool>()) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
}

Frames TimedGame::Record(const std::function<void()>& play, int movingCars) {
    Frames frames;
    Drive::WrapFrames([&](void (*step)()) {
        const double update = Drive::Milliseconds(step);
        // The step has already run, so the game goes on while frames are left out. This keeps the
        // play's own waits working after the list is full.
        if (CountMovingCars() < movingCars || frames.size() == MAX_FRAMES) return;
        FrameCost& frame = frames.emplace_back();
        frame.update = update;
        frame.whole = frame.update + Drive::Milliseconds([this] { Draw(); });
        frame.drawCalls = Graphics::Stats().drawCalls;
        frame.triangles = Graphics::Stats().triangles;
    });
    play();
    // The wrapper refers to the local list, so it comes off before the list is returned.
    Drive::WrapFrames({});
    return frames;
}

void TimedGame::WaitForCars() {
    // Lets a frame pass first, so that "ready" is not asked in the same frame in which the level
    // was queued.
    Drive::RunFrame();
    Do("ready");
}

void TimedGame::Solve(int carsAtOnce) {
    const GameController& level = *GameController::Current();
    const auto solution = Levels::Solve(level.Data->Puzzle);
    std::vector<Trip> trips;
    for (const Levels::Move& move : solution.value().moves) {
        const Trip trip = Plan(level, move);
        // The end of the game is tested first, so a level that is over ends the wait instead of
        // using up the patience.
        Drive::RunUntil([&] { return level.IsGameOver() || (CountMovingCars() < carsAtOnce && IsClear(trip, trips)); },
                        PATIENCE_SECONDS, "a clear way");
        if (level.IsGameOver()) return;
        Drive::SwipeCar(*trip.car, move.direction);
        trips.push_back(trip);
    }
    Drive::RunUntil([&] { return level.IsGameOver(); }, PATIENCE_SECONDS, "the last car");
}

double TimedGame::MeasureFloor() {
    const Hidden<Camera> cameras;
    const Hidden<Renderer> renderers;
    const Hidden<ParticleSystem> particles;
    const Hidden<Canvas> canvases;
    // Made after the lists above are taken, so nothing of the ground is hidden. On return all of
    // them are switched on again.
    const BareGround ground;
    std::vector<double> times;
    for (int frame = 0; frame < FLOOR_FRAMES; ++frame) {
        ground.Spoil();
        times.push_back(Drive::Milliseconds([this] { Draw(); }));
    }
    return Drive::Median(times);
}
