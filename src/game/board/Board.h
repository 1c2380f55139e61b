#pragma once

#include <array>
#include <span>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Template;
}
class CarController;
class Metrics;
struct CarData;
struct GrandmaData;
struct IVec2;
struct WallData;

/// The holders of a theme's scenery.
enum class EScenePart { Top, Start = Top, Bottom, Left, Right, BossTop, End };

/// Fits the one puzzle scene to a level, and puts the level's pieces into it.
class Board {
public:
    using Object = Engine::Ref<Engine::SceneObject>;

    Board() = default;
    /// `gameRoot` holds the grounds and the road; the rest is found under the scene's "SceneRoot".
    explicit Board(Object gameRoot);

    /// Moves the scenery to the lot's edges and its exit.
    void BuildScene(const Metrics& metrics, bool isBoss) const;
    /// Sizes the grounds, and generates the bays and the road.
    void BuildGround(const Metrics& metrics) const;
    /// Replaces all wall pieces; without a template, by the default ones.
    void RefreshWalls(const WallData& walls, const Engine::Template* pieceTemplate);
    void BuildObstacles(const Metrics& metrics, std::span<const IVec2> cells) const;
    static void BuildGrandmas(const std::shared_ptr<const Metrics>& metrics, std::span<const GrandmaData> grandmas);
    Engine::Ref<CarController> BuildCar(const Metrics& metrics, const CarData& data) const;

    /// Also those that have passed the exit and are still in sight.
    std::vector<Engine::Ref<CarController>> AllCars() const;

private:
    Object Part(EScenePart part) const { return _tfSceneParts.at(static_cast<size_t>(part)); }
    void RenewWallRoot();

    Object _gameRoot;
    Object _sceneRootTf;
    Object _sceneContentRootTf;
    Object _carRootTf;
    Object _wallRootTf;
    Object _obstacleRootTf;
    std::array<Object, static_cast<size_t>(EScenePart::End)> _tfSceneParts;
};
