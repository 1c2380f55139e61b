/*
 * Lays out the puzzle scene for one level: it places the scenery round the lot, sizes the grounds
 * and fills the holders for cars, walls and obstacles. The constructor needs the scene to be
 * loaded, since it looks up existing objects by name and creates the holders that later calls put
 * pieces under. Apart from these object references the board keeps no state, and it takes the
 * level's data anew with each call. Walls can be replaced at any time, whereas obstacles, cars and
 * pedestrians are only added.
 */
#include "game/board/Board.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/board/Tags.h"
#include "game/cars/CarController.h"
#include "game/level/Metrics.h"
#include "game/level/Puzzle.h"
#include "game/pedestrian/GrandmaController.h"
#include "game/scenery/ParkLine.h"
#include "game/scenery/Road.h"
#include "game/scenery/WallController.h"
#include "shell/assets/TemplateCache.h"

using Engine::SceneObject;
using Engine::Vec3;

namespace {

constexpr const char* Str_SceneRoot = "SceneRoot";
constexpr const char* Str_SceneContentRoot = "SceneContentRoot";
constexpr const char* Str_CarRoot = "CarRoot";
constexpr const char* Str_WallRoot = "WallRoot";
constexpr const char* Str_ObstaclesRoot = "ObstaclesRoot";
/// In the order of EScenePart.
constexpr std::array SCENE_PART_NAMES{"top", "bottom", "left", "right", "bossTop"};

constexpr float TOP_HEIGHT = 0.01F;
constexpr float BOTTOM_HEIGHT = 0.1F;
constexpr float LEFT_SETBACK = 0.5F;

/// The side of the grounds' mesh.
constexpr float PLANE_SIZE = 10;
// The limit holds for each side on its own: a visible area of 20 by 90 gives a scale of 20 by 40.
constexpr Engine::Vec2 MAX_GROUND_SCALE{30, 40};

}  // namespace

// Members are initialised in the order of their declaration, so the scene root is there when the
// content root is looked up under it.
Board::Board(Object gameRoot)
    : _gameRoot(gameRoot),
      _sceneRootTf(Engine::Scene::Find(Str_SceneRoot)),
      _sceneContentRootTf(_sceneRootTf->Child(Str_SceneContentRoot)) {
    // Part() indexes this array by EScenePart, so the names must keep the order and the number of
    // the enum's values.
    std::ranges::transform(SCENE_PART_NAMES, _tfSceneParts.begin(),
                           [this](const char* name) { return _sceneContentRootTf->Child(name); });
    _carRootTf = SceneObject::Create(Str_CarRoot, _sceneContentRootTf);
    RenewWallRoot();
    _obstacleRootTf = SceneObject::Create(Str_ObstaclesRoot, _sceneContentRootTf);
}

// The boss top is placed over the normal top, which stays as it is; only its own visibility
// depends on the kind of level.
void Board::BuildScene(const Metrics& metrics, bool isBoss) const {
    const Vec3 exit = metrics.GetExitPosition();
    const Engine::Rect& park = metrics.ParkRect();
    const float road = Metrics::RoadWidth();

    Part(EScenePart::Top)->SetLocalPosition({exit.x, TOP_HEIGHT, exit.z});
    Part(EScenePart::BossTop)->SetActive(isBoss);
    if (isBoss) Part(EScenePart::BossTop)->SetLocalPosition({exit.x, TOP_HEIGHT, exit.z});
    Part(EScenePart::Bottom)->SetLocalPosition({0, BOTTOM_HEIGHT, metrics.GetSouthScenePos()});
    Part(EScenePart::Left)->SetLocalPosition({exit.x - road, 0, exit.z - LEFT_SETBACK});
    Part(EScenePart::Right)->SetLocalPosition({park.XMax() + road, 0, park.YMin() - road});
}

void Board::BuildGround(const Metrics& metrics) const {
    // The park reaches on under the north road, where it fills the corner that the road's bend leaves open.
    const Engine::Rect& park = metrics.ParkRect();
    const float road = Metrics::RoadWidth();
    const Object parkGround = _gameRoot->Child("ParkGround");
    // Scales are in mesh sides: a park 20 deep with a road of 5 gets 2 + 0.5, which is 25 units.
    // The extra depth grows both ways from the centre, so the shift by half the road puts all of
    // it on the north side. That shift is added to the present position, so a second call would
    // move the ground again.
    parkGround->SetLocalScale({park.width / PLANE_SIZE, 1, road / PLANE_SIZE + park.height / PLANE_SIZE});
    parkGround->SetLocalPosition(parkGround->LocalPosition() + Engine::FORWARD * (road / 2));

    const Engine::Vec2 groundScale = glm::min(metrics.VisibleRect().Size(), MAX_GROUND_SCALE);
    _gameRoot->Child("Ground")->SetLocalScale({groundScale.x, 1, groundScale.y});
    _gameRoot->Child<ParkLine>("Line")->Build(metrics);
    _gameRoot->Child<Road>("road")->Build(metrics);
}

void Board::RenewWallRoot() {
    // The old root is sought by name, not through the member, which is still null when the
    // constructor calls this. It is destroyed at once, so that two roots of the same name never
    // stand side by side.
    if (const Object old = _sceneContentRootTf->Find(Str_WallRoot)) old->DestroyNow();
    _wallRootTf = SceneObject::Create(Str_WallRoot, _sceneContentRootTf);
}

void Board::RefreshWalls(const WallData& walls, const Engine::Template* pieceTemplate) {
    RenewWallRoot();
    const auto buildSide = [&](Orientation side, const std::vector<WallSegment>& segments) {
        for (const WallSegment& segment : segments) {
            // End is exclusive: a segment from 2 to 5 gets pieces at 2, 3 and 4, and one whose
            // ends are equal gets none.
            for (int pos = segment.Start; pos < segment.End; ++pos) {
                const Object piece =
                    pieceTemplate != nullptr ? pieceTemplate->Instantiate() : TemplateCache::InstantiateWall();
                piece->SetParent(_wallRootTf);
                piece->Add<WallController>()->Init(pos, side);
            }
        }
    };
    buildSide(Orientation::North, walls.North);
    buildSide(Orientation::South, walls.South);
    buildSide(Orientation::West, walls.West);
    buildSide(Orientation::East, walls.East);
}

void Board::BuildObstacles(const Metrics& metrics, std::span<const IVec2> cells) const {
    for (const IVec2 cell : cells) {
        const Object obstacle = TemplateCache::InstantiateObstancleRandomly();
        obstacle->SetParent(_obstacleRootTf);
        // The position is local, so the parent has to be set first.
        obstacle->SetLocalPosition(metrics.GetObstaclesPos(cell));
        obstacle->Add<Engine::Collider>();
        obstacle->SetTag(Tags::OBSTACLES);
    }
}

void Board::BuildGrandmas(const std::shared_ptr<const Metrics>& metrics, std::span<const GrandmaData> grandmas) {
    for (const GrandmaData& grandma : grandmas) {
        // A path needs two ends; a shorter one is logged and skipped, and the remaining
        // pedestrians are still built.
        if (grandma.PathPoints.size() < 2) {
            Engine::Log::Info("Grandma should have at least 2 points but got {0} ", grandma.PathPoints.size());
            continue;
        }
        TemplateCache::InitantiateGrandma()->Add<GrandmaController>(metrics)->SetPathPositions(grandma.PathPoints);
    }
}

Engine::Ref<CarController> Board::BuildCar(const Metrics& metrics, const CarData& data) const {
    const Object object = TemplateCache::InitantiateCar(data.Type);
    object->SetParent(_carRootTf);
    // The car gets its final place here. GameController reads it back to work out when the car
    // jumps in.
    object->SetLocalPosition(metrics.GetCarPosition(data));
    const auto car = object->Add<CarController>();
    car->SetData(data);
    return car;
}

std::vector<Engine::Ref<CarController>> Board::AllCars() const {
    return _carRootTf->GetAllInChildren<CarController>();
}
