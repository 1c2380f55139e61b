#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "drive/Fingers.h"
#include "drive/Frames.h"
#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "game/level/format/LevelFormat.h"
#include "game/pedestrian/GrandmaController.h"

namespace Drive::Commands {
namespace {

constexpr int SWIPE_FRAMES = 1;

GameController& Level() {
    const auto controller = GameController::Current();
    if (!controller || !controller->Data) throw std::runtime_error("there is no level");
    return *controller;
}

bool TakesSwipes() {
    const auto controller = GameController::Current();
    return controller && controller->IsPlaying() &&
           std::ranges::none_of(controller->GetCars(), [](const auto& car) { return car->IsJumpingIn(); });
}

/// No two cars of a level have the same record.
int IdOf(const CarController& car) {
    const std::vector<CarData>& records = Level().Data->Puzzle.Cars;
    return static_cast<int>(std::ranges::find(records, car.Data()) - records.begin());
}

const CarController& CarWithId(int id) {
    for (const auto& car : Level().GetCars()) {
        if (IdOf(*car) == id) return *car;
    }
    throw std::runtime_error(fmt::format("there is no car {}", id));
}

Engine::Vec3 RoofOf(const CarController& car) {
    const Engine::Bounds box = car.Require<Engine::Collider>()->WorldBounds();
    return {box.Center().x, box.max.y, box.Center().z};
}

Orientation ReadDirection(const std::string& word) {
    if (word == "north") return Orientation::North;
    if (word == "south") return Orientation::South;
    if (word == "east") return Orientation::East;
    if (word == "west") return Orientation::West;
    throw std::invalid_argument(fmt::format("\"{}\" is no direction", word));
}

}  // namespace

void Ready(Arguments& arguments, Answer& /*answer*/) {
    RunUntil(TakesSwipes, arguments.IsEmpty() ? USUAL_PATIENCE_SECONDS : arguments.Number(),
             "a level that takes swipes");
}

void Swipe(Arguments& arguments, Answer& /*answer*/) {
    const CarController& car = CarWithId(static_cast<int>(arguments.Number()));
    const Engine::Vec3 way = OrientationExtensions::Vector(ReadDirection(arguments.Word()));
    const Engine::Vec3 roof = RoofOf(car);
    const Engine::Camera& camera = *Engine::Camera::Main();
    const Engine::Vec2 from = camera.WorldToScreenPoint(roof);
    // Straight along the screen, as perspective would lend a swipe across the car a little of its axis.
    const float length = glm::distance(from, Engine::Vec2{camera.WorldToScreenPoint(roof + way)});
    Drive::Drag(from, from + Engine::Vec2{way.x, way.z} * length, SWIPE_FRAMES);
}

void Board(Arguments& /*arguments*/, Answer& answer) {
    const GameController& level = Level();
    answer["level"] = level.Data->Index().GlobalIndex;
    answer["boss"] = level.Data->IsBoss();
    answer["started"] = level.IsGameStart();
    answer["over"] = level.IsGameOver();
    answer["puzzle"] = Answer::from_msgpack(LevelFormat::Serialize(level.Data->Puzzle));

    Answer cars = Answer::array();
    for (const auto& car : level.GetCars()) {
        const Engine::Vec3 position = car->Object().Position();
        const Engine::Vec2 onScreen = Engine::Camera::Main()->WorldToScreenPoint(RoofOf(*car));
        cars.push_back({{"id", IdOf(*car)},
                        {"state", ToString(car->State())},
                        {"movable", car->IsMovable()},
                        {"x", position.x},
                        {"z", position.z},
                        {"screen", {std::lround(onScreen.x), std::lround(Engine::Screen::Size().y - onScreen.y)}}});
    }
    answer["cars"] = std::move(cars);

    Answer pedestrians = Answer::array();
    for (const auto& pedestrian : Engine::Scene::Top().GetAllInChildren<GrandmaController>()) {
        const Engine::Vec3 position = pedestrian->Object().Position();
        pedestrians.push_back({{"x", position.x}, {"z", position.z}});
    }
    answer["pedestrians"] = std::move(pedestrians);
}

}  // namespace Drive::Commands
