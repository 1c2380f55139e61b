/*
 * Finds the level in play and its cars, swipes a car by way of the camera, and swaps in another
 * lot. Ids come from comparing a car's data with the level's records, so finding a car by id and
 * asking for its id are each other's reverse. Loading queues the new puzzle and its scene, lets a
 * frame pass and then waits until swipes are taken.
 */
#include "drive/Level.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "drive/Fingers.h"
#include "drive/Frames.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "shell/Managers.h"
#include "shell/Upcalls.h"

namespace Drive {

GameController& CurrentLevel() {
    const auto controller = GameController::Current();
    if (!controller || !controller->Data) throw std::runtime_error("there is no level");
    return *controller;
}

CarController& CarWithId(int id) {
    const std::vector<CarData>& records = CurrentLevel().Data->Puzzle.Cars;
    for (const auto& car : CurrentLevel().GetCars()) {
        // The range is checked first, as the id comes straight from a script; a bad one falls
        // through to the error.
        if (id >= 0 && id < std::ssize(records) && car->Data() == records[id]) return *car;
    }
    throw std::runtime_error(fmt::format("there is no car {}", id));
}

// The car must belong to the current level. Without a matching record the result is the number of
// records, which is no car's id.
int IdOf(const CarController& car) {
    const std::vector<CarData>& records = CurrentLevel().Data->Puzzle.Cars;
    return static_cast<int>(std::ranges::find(records, car.Data()) - records.begin());
}

bool TakesSwipes() {
    const auto controller = GameController::Current();
    return controller && controller->IsPlaying() &&
           std::ranges::none_of(controller->GetCars(), [](const auto& car) { return car->IsJumpingIn(); });
}

Engine::Vec3 RoofOf(const CarController& car) {
    const Engine::Bounds box = car.Require<Engine::Collider>()->WorldBounds();
    return {box.Center().x, box.max.y, box.Center().z};
}

void SwipeCar(const CarController& car, Orientation direction) {
    const Engine::Vec3 way = OrientationExtensions::Vector(direction);
    const Engine::Vec3 roof = RoofOf(car);
    const Engine::Camera& camera = *Engine::Camera::Main();
    const Engine::Vec2 from = camera.WorldToScreenPoint(roof);
    // Straight along the screen, as perspective would lend a swipe across the car a little of its axis.
    const float length = glm::distance(from, Engine::Vec2{camera.WorldToScreenPoint(roof + way)});
    // The ground's x and z serve as the screen's x and y, and the projected cell gives only the
    // length: if the two points lie 80 pixels apart, the finger moves 80 pixels.
    Drag(from, from + Engine::Vec2{way.x, way.z} * length, 1);
}

void AwaitPuzzleScene() {
    RunUntil([] { return static_cast<bool>(GameController::Current()); }, USUAL_PATIENCE_SECONDS, "the puzzle scene");
}

void QueueLevel(Puzzle puzzle) {
    GameData::Begin(std::move(puzzle));
    GameData::Current()->SetIsNew(false);
    Managers::IsFirstEnterGame = true;
    Upcalls::Get().releasePuzzleScene();
    Engine::Scene::Load(Utils::PARKING_SCENE_NAME);
}

void LoadLevel(Puzzle puzzle) {
    QueueLevel(std::move(puzzle));
    // Until this frame has run, the old level is still there and could pass the test below at
    // once.
    RunFrame();
    RunUntil(TakesSwipes, USUAL_PATIENCE_SECONDS, "the level's cars");
}

}  // namespace Drive
