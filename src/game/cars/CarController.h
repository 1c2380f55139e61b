#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "game/cars/CarState.h"
#include "game/level/CarData.h"
#include "skins/cars/CarMeshSkin.h"

namespace Engine {
class Animator;
}
class CarSkinData;
class ExhaustParticle;
class ExhaustSkinData;
class GameController;
class GrandmaController;
class Metrics;
class WallController;

/// One car. It rests on the lot until it is swiped, then drives along its own axis until it hits something and backs
/// off onto the grid, or until it joins the ring road, which takes it clockwise to the exit.
///
/// A car in the lot claims the cells that it would back off to, and no two claims overlap. So wherever cars are
/// stopped, and in whatever order, each has room to come to rest.
///
/// How it drives is in CarDriving.cpp, and what it does on a hit in CarContacts.cpp.
class CarController : public Engine::Component {
public:
    static constexpr float SPEED_VALUE = 20;           ///< Units a second.
    static constexpr float TURN_DURATION = 0.16F;      ///< Seconds for a quarter turn.
    static constexpr float TURN_START_OFFSET = 1.8F;   ///< How far before the road's centre line a turn begins.
    static constexpr float BACK_OFF_DURATION = 0.15F;  ///< Seconds.

    /// The side on which a standing car was struck; `Top` is its front.
    enum class EHitState : int32_t { UnHit = -1, Top, Bottom, Left, Right };

    CarState State() const { return _state; }
    void SetState(CarState state);
    bool IsMoving() const { return _state == CarState::Moving || _state == CarState::PASSING_EXIT; }
    /// Whether it has crossed its stop line.
    bool IsOnRoad() const { return _isOnRoad; }
    /// Whether a swipe may start it: it is at rest and touches nothing.
    bool IsMovable() const { return _state == CarState::Stopped && !_isInCollision && !_isBackingOff && !_isFlying; }

    const CarData& Data() const { return _carData; }
    /// Also turns it the way the record says, and claims the cells on which it has been put.
    void SetData(const CarData& data);
    /// The level's global index, which selects the body colours.
    std::optional<int> PuzzleIndex() const { return _puzzleIndex; }
    void SetPuzzleIndex(int puzzleIndex);

    /// Hides it, and after the delay lets it bounce into its place.
    void JumpIn(float delay);
    bool IsJumpingIn() const { return _jump.IsActive(); }
    /// Counts as one of the player's steps.
    void StartMove(Orientation orientation);

    /// Its footprint on the lot.
    Engine::Rect GetBoundingBox() const;
    bool Overlaps(const Engine::Rect& rect) const { return GetBoundingBox().Overlaps(rect); }
    bool Contains(Engine::Vec2 position) const { return GetBoundingBox().Contains(position); }
    bool Claims(const Engine::Rect& cells) const { return _claim && _claim->Overlaps(cells); }
    Engine::Vec3 GetPositionOfDriver() const;
    /// Where its way crosses the edge of the park.
    Engine::Vec3 GetPositionOfCarCoin() const;

    /// Whether it has the right of way over a car that is about to leave the lot.
    bool IsPassingCar(const CarController& other) const;
    /// How far it has to drive to a point of the ring road; the largest float for one on a side that it has left.
    float GetDistanceToPosition(Engine::Vec3 destPosition) const;

    const Kestrane::Script::Game::CarMeshSkin& MeshSkin() const { return *_meshSkin; }
    void ChangeSkin(CarSkinData& skinData);
    void ChangeExhaustSkin(ExhaustSkinData& skinData);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactEnter(Engine::Collider& other) override;
    void OnContactExit(Engine::Collider& /*other*/) override { _isInCollision = false; }
    void OnDestroy() override;

    float Length() const { return CarTypeExtension::Size(_carData.Type).y; }
    /// The way it travels, which is against `_orietation` when it reverses.
    Orientation Heading() const { return OrientationExtensions::GetOrientation(_speed); }
    bool StartedBefore(const CarController& other) const;
    void FitColliderToBody();
    void FinishJump();
    Engine::Sequence PlayEngineSound();
    void DestroyCar();

    void Advance();
    void Drive();
    bool ClaimNextCells();
    void WaitAtStopLine(Engine::Vec3 position);
    void JoinRoad();
    void BeginTurn(Engine::Vec3 from);
    void Turn();
    void PassExit();
    void DriveOutOfSight();

    void HitWall(WallController& wall);
    void HitCar(CarController& other);
    void HitPedestrian(GrandmaController& pedestrian);
    void StopOnHit();
    void BackOff();
    void PlayCrashSmoke();
    void PlayHitReaction(Engine::Vec3 push);
    void FlyOff();
    void OnFlightEnded();

    Engine::Ref<GameController> _gameController;
    std::shared_ptr<const Metrics> _metrics;
    CarData _carData;
    std::optional<int> _puzzleIndex;

    CarState _state = CarState::Stopped;
    Orientation _orietation = Orientation::North;  ///< Where its body faces.
    Engine::Vec3 _speed{0};
    Engine::Vec3 _firstTurnPosition{0};  ///< Where its way out of the lot meets the road's centre line.
    float _startMovingTime = 0;
    uint64_t _moveNumber = 0;  ///< Orders moves whose start times are too close for a float to tell apart.
    float _accumulatedTurnAngle = 0;
    bool _turnAnticlockwise = false;
    bool _isOnRoad = false;
    bool _isVisible = true;

    /// A flag and not a count: a car that the pedestrian leans on must not stay locked once something else lets go.
    bool _isInCollision = false;
    bool _isBackingOff = false;
    bool _isFlying = false;
    std::optional<Engine::Rect> _claim;
    Engine::Tween _backOff;
    Engine::Tween _jump;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SceneObject> _crashSmoke;
    Engine::Ref<ExhaustParticle> _exhausts;
    std::optional<Kestrane::Script::Game::CarMeshSkin> _meshSkin;  ///< From its creation on.
};
