#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/level/IVec2.h"

namespace Engine {
class ClipPlayer;
}
class GameController;
class Metrics;

/// The pedestrian. She walks her path there and back, a cell at a time, and waits for as long as a car is in her way.
///
/// Her object needs a collider, and a clip player with "walk" and "fight".
class GrandmaController : public Engine::Component {
public:
    static constexpr float GRANDMA_MOVING_DURATION = 0.5F;  ///< Seconds a cell.
    static constexpr float GRANDMA_TURN_DURATION = 0.5F;

    explicit GrandmaController(std::shared_ptr<const Metrics> metrics) : _metrics(std::move(metrics)) {}

    /// Puts her on the first of at least two cells, facing the second.
    void SetPathPositions(std::vector<IVec2> points);
    /// She turns that way, towards the car that hit her, shakes her fists and is gone.
    void PlayCrashAnim(Engine::Vec3 turnOrientation);

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Sequence Walk();
    Engine::Sequence MoveToPosition();
    Engine::Sequence VanishAfterFight();
    /// From a point of the path to the one that she walks to from there.
    Engine::Vec3 GetOffset(size_t index) const;
    void TurnGrandma(Engine::Vec3 direction, std::function<void()> done = {});
    void TurnBackGrandma();

    std::shared_ptr<const Metrics> _metrics;
    Engine::Vec3 _moveOrientation{0};
    std::vector<IVec2> _pathPositions;
    Engine::Ref<Engine::ClipPlayer> _animation;
    bool _isBack = false;
    Engine::Ref<GameController> _gameController;
};
