/*
 * Plays the solver's solution of a level in the running game by swiping the cars, and throws when
 * a car ends elsewhere or hits a pedestrian. WinCurrentLevel solves the level on the board and
 * hands the moves to a Player in order; PlaySolution first puts a given puzzle there. The Player
 * waits before and after each swipe, and its waiting also follows the pedestrians and looks for
 * new fails.
 */
#include "replay/Replay.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "drive/Frames.h"
#include "drive/Level.h"
#include "engine/assets/Archive.h"
#include "engine/scene/Scene.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "game/level/Metrics.h"
#include "game/pedestrian/GrandmaController.h"
#include "levels/package/Package.h"
#include "replay/PedestrianWatch.h"
#include "shell/Managers.h"
#include "shell/player/UserDataManager.h"

namespace Replay {
namespace {

/// Long enough for a pedestrian to walk the longest path there and back.
constexpr double PATIENCE_SECONDS = 120;
constexpr int MAX_SWIPES = 4;

class Player {
public:
    /// The level must have been built in this frame.
    explicit Player(const Puzzle& puzzle) {
        // Pairs each pedestrian with the record at the same position, as the number of watches is
        // read before the new one is added. This comes before the first wait, because a watch has
        // to start before she walks.
        for (const auto& pedestrian : Engine::Scene::Top().GetAllInChildren<GrandmaController>()) {
            _watches.emplace_back(pedestrian->Object(), puzzle.Grandmas.at(_watches.size()));
        }
        Await("the cars", Drive::TakesSwipes);
    }

    void Play(const Levels::Move& move) {
        const Engine::Ref<CarController> car = Drive::CarWithId(move.car);
        // A change in the step count shows that the game took the swipe; without one it is
        // repeated, up to 4 swipes in all. If none is taken, the check of the car's place below
        // throws.
        const int stepsBefore = _level.Data->StepCount;
        // The tail of a neighbour that is turning out may brush the car just as the finger comes down.
        for (int attempt = 0; attempt < MAX_SWIPES && _level.Data->StepCount == stepsBefore; ++attempt) {
            Await(fmt::format("a chance for car {}", move.car), [&] { return car->IsMovable() && IsSafe(*car, move); });
            Drive::SwipeCar(*car, move.direction);
        }
        Await(fmt::format("car {} to end its move", move.car), [&] { return car->IsOnRoad() || car->IsMovable(); });

        const Engine::Vec3 origin = _level.GetMetrics()->LeftBottom();
        // The car's lowest corner relative to that of the lot gives its cell, and is compared
        // exactly: a corner at (5, 3) with the lot's at (1, 1) is cell (4, 2).
        const Engine::Vec2 cell = car->GetBoundingBox().Min() - Engine::Vec2{origin.x, origin.z};
        if (move.rest ? cell == Engine::Vec2{move.rest->x, move.rest->y} : car->IsOnRoad()) return;
        throw std::runtime_error(fmt::format("car {} has ended at ({}, {})", move.car, cell.x, cell.y));
    }

    void AwaitWin() {
        Await("the win", [this] { return _level.IsGameOver() && _level.GetCars().empty(); });
    }

private:
    bool IsSafe(const CarController& car, const Levels::Move& move) const {
        if (_watches.empty()) return true;
        // A car that has to give way stands on the lot for a time that is hard to foresee.
        const bool isRoadEmpty = std::ranges::none_of(_level.GetCars(), [](auto other) { return other->IsOnRoad(); });
        return isRoadEmpty && std::ranges::all_of(_watches, [&](auto& watch) { return watch.LetsPass(car, move); });
    }

    void Await(std::string_view what, const std::function<bool()>& condition) {
        // The watches are brought up to date before the condition, which may ask them whether a
        // car can pass.
        const auto look = [&] {
            if (_level.Data->FailCount > _earlierFails) throw std::runtime_error("a car has hit a pedestrian");
            std::ranges::for_each(_watches, &PedestrianWatch::Look);
            return condition();
        };
        Drive::RunUntil(look, PATIENCE_SECONDS, what);
    }

    const GameController& _level = Drive::CurrentLevel();
    // Only fails after this point count. The initialiser reads the level, so this has to stay
    // declared below it.
    const int _earlierFails = _level.Data->FailCount;
    std::vector<PedestrianWatch> _watches;
};

}  // namespace

std::vector<Puzzle> ShippedLevels() {
    using Levels::Package;
    const Package package = Package::Read(Engine::Archive::ShippedRoot() / "AssetBundles" / "puzzles");
    std::vector<Puzzle> levels;
    for (int index = 0; index < std::ssize(package.classic); ++index) {
        levels.emplace_back(package.classic[index]).Index = {false, index, index};
    }
    for (int index = 0; index < std::ssize(package.boss); ++index) {
        // The last number is 19 for the first boss, 24 for the second and 29 for the third.
        levels.emplace_back(package.boss[index]).Index = {true, index,
                                                          Package::BOSS_BEGIN + index * Package::BOSS_INTERVAL};
    }
    return levels;
}

void PlaySolution(const Puzzle& puzzle) {
    Drive::QueueLevel(puzzle);
    // A beginner is shown no ads between levels.
    Managers::UserData()->SetCurrentPuzzleIndex(0);
    // Only one frame runs before the replay, because the Player has to be made in the frame that
    // builds the level.
    Drive::RunFrame();
    WinCurrentLevel();
}

void WinCurrentLevel() {
    const Puzzle& puzzle = Drive::CurrentLevel().Data->Puzzle;
    const std::optional<Levels::Solution> solution = Levels::Solve(puzzle);
    if (!solution) throw std::runtime_error("the solver finds no solution");

    Player player(puzzle);
    for (const Levels::Move& move : solution->moves) {
        player.Play(move);
    }
    player.AwaitWin();
}

}  // namespace Replay
