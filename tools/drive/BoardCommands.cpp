/*
 * Lets a script play a level by car ids and compass directions: one command waits until swipes are
 * taken, one swipes a car, and one describes the lot. The ids and screen points in the description
 * are in the form that the swipe and tap commands read, so a script can act on them directly.
 * Describing the lot runs no frame, so it shows the state that the last command left.
 */
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "drive/Frames.h"
#include "drive/Level.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "game/level/format/LevelFormat.h"
#include "game/pedestrian/GrandmaController.h"

namespace Drive::Commands {
namespace {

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
    SwipeCar(car, ReadDirection(arguments.Word()));
}

void Board(Arguments& /*arguments*/, Answer& answer) {
    const GameController& level = CurrentLevel();
    answer["level"] = level.Data->Index().GlobalIndex;
    answer["boss"] = level.Data->IsBoss();
    answer["started"] = level.IsGameStart();
    answer["over"] = level.IsGameOver();
    // The level format's own writer supplies the fields, passing through MessagePack, so they need
    // no second list here.
    answer["puzzle"] = Answer::from_msgpack(LevelFormat::Serialize(level.Data->Puzzle));

    Answer cars = Answer::array();
    for (const auto& car : level.GetCars()) {
        const Engine::Vec3 position = car->Object().Position();
        // The camera counts y upwards and scripts count it downwards, hence the flip below: on a
        // screen 1920 high, a roof at 1500 is reported as 420. It is the same point at which a
        // swipe puts its finger down.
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
