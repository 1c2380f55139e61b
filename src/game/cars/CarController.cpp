/*
 * Covers a car's life around its driving: set-up, looks, the jump into place, the start of a move
 * and the right of way. `OnCreate()` makes the mesh skin that `SetPuzzleIndex()` and
 * `ChangeSkin()` need, and `OnStart()` fetches the metrics that moves and distances rely on.
 * `SetData()` supplies the type and facing that the footprint is worked out from. `StartMove()`
 * then records speed, start time and joining point, and `IsPassingCar()` later compares those
 * between cars.
 */
#include "game/cars/CarController.h"

#include <limits>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/animation/ObjectTweens.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Template.h"
#include "game/board/GameController.h"
#include "game/cars/CarRoute.h"
#include "game/cars/ExhaustParticle.h"
#include "game/level/Metrics.h"
#include "shell/Managers.h"
#include "shell/audio/AudioManager.h"
#include "skins/SkinManager.h"

using Engine::Rect;
using Engine::Vec3;

namespace {

constexpr float ENGINE_SOUND_DELAY = 0.3F;
constexpr float DRIVER_HEIGHT = 2.2F;
constexpr float DRIVER_SIDE_OFFSET = 0.4F;
constexpr float COIN_HEIGHT = 1.5F;
/// The gap between a car's collider and the edge of its cells, so that neighbours do not touch.
constexpr float COLLIDER_INSET = 0.05F;
/// The gap that a joining car leaves to the car on the road.
constexpr float SAFETY_GAP = 1;

// Shared by all cars, so each move gets a higher number than the moves before it.
uint64_t s_movesStarted = 0;

}  // namespace

void CarController::OnCreate() {
    ChangeExhaustSkin(*Managers::Skin()->GetCurrentExhaustSkinData());
    _meshSkin.emplace(Object());
    _animator = Get<Engine::Animator>();
}

void CarController::OnStart() {
    _gameController = GameController::Current();
    _metrics = _gameController->GetMetrics();
    SetState(CarState::Stopped);
}

void CarController::OnDestroy() {
    Managers::Audio()->StopAudio(Object());
}

// Only `Stopped` silences the car: a `Waiting` one keeps its exhaust and engine sound.
void CarController::SetState(CarState state) {
    _state = state;
    if (state != CarState::Stopped) {
        if (_exhausts) _exhausts->Play();
        return;
    }
    if (_exhausts) _exhausts->Stop();
    Managers::Audio()->StopAudio(Object());
}

void CarController::SetData(const CarData& data) {
    _carData = data;
    _orietation = data.Orientaion;
    Object().SetEulerAngles(CarExtensions::CarRotation(_orietation));
    // The claim is worked out from the object's position and the facing set above, so the car must
    // be put in its place before this call.
    _claim = GetBoundingBox();
    FitColliderToBody();
}

void CarController::SetPuzzleIndex(int puzzleIndex) {
    _puzzleIndex = puzzleIndex;
    _meshSkin->PuzzleIndex = puzzleIndex;
}

void CarController::ChangeSkin(CarSkinData& skinData) {
    const std::shared_ptr<Engine::Template> model = skinData.LoadCarTemplate(_carData.Type);
    _meshSkin->SetBodySkinData(&skinData.BodySkinDataIns);
    _meshSkin->UpdateSkin(Kestrane::Script::Game::CarMeshSkin(*model->Prototype()));
    // Another body can have another height, and the collider takes its height from the body mesh.
    FitColliderToBody();
}

void CarController::ChangeExhaustSkin(ExhaustSkinData& skinData) {
    // Remembered before the old effect is destroyed, so that a skin changed during a drive goes on
    // smoking.
    const bool wasPlaying = _exhausts && _exhausts->IsPlaying();
    if (_exhausts) _exhausts->Destroy();
    const std::shared_ptr<Engine::Template>& effect = skinData.CachedExhaustTemplate();
    // A skin may have no effect at all. The reference is then null, which is why its users check
    // it first.
    _exhausts = effect ? effect->Instantiate(Child("Exhaust"))->Require<ExhaustParticle>() : nullptr;
    if (wasPlaying && _exhausts) _exhausts->Play();
}

// Fingers pick a car by its collider: a lower one would miss the roof, and a higher one hide the car behind.
void CarController::FitColliderToBody() {
    const float height = Child<Engine::MeshFilter>("body")->SharedMesh()->Data().bounds.max.y;
    // The inset comes off both sides: a 2 by 4 car gets a collider of 1.9 by 3.9. Its centre at
    // half the height makes it reach from the ground to the roof.
    const Engine::Vec2 size = CarTypeExtension::Size(_carData.Type) - 2 * COLLIDER_INSET;
    const auto collider = Require<Engine::Collider>();
    collider->SetCenter({0, height / 2, 0});
    collider->SetSize({size.x, height, size.y});
}

void CarController::JumpIn(float delay) {
    constexpr float HEIGHT = 1.2F;
    constexpr Vec3 STRETCHED{1, 1.4F, 1};
    constexpr Vec3 SQUASHED{1, 0.8F, 1};

    Engine::SceneObject& car = Object();
    // The jump ends where the car stands now, so it has to be on its cells already.
    const Vec3 place = car.Position();
    // A scale of zero hides it for the whole delay, until the first tween lets it grow.
    car.SetLocalScale(0);
    _jump = Engine::TweenSequence(this)
                .AppendInterval(delay)
                .Append(Engine::ScaleTo(car, STRETCHED, 0.15F))
                .Join(Engine::MoveTo(car, place + Engine::UP * HEIGHT, 0.2F))
                .Append(Engine::ScaleTo(car, SQUASHED, 0.1F))
                .Join(Engine::MoveTo(car, place, 0.1F))
                .Append(Engine::ScaleTo(car, 1, 0.05F));
}

// Play begins while the last cars are still in the air, and their jump would drag them back from a move.
void CarController::FinishJump() {
    if (!IsJumpingIn()) return;
    // The tween must die first, or it would write over the scale and position set below. The place
    // comes from the car's data, since the current position may be up to 1.2 units in the air.
    _jump.Kill();
    Object().SetLocalScale(1);
    Object().SetLocalPosition(_metrics->GetCarPosition(_carData));
}

// The jump is finished first because the joining point is worked out from the car's position. The
// orientation may be opposite to the way the body faces, and the car then reverses. The step
// counts even if the car hits something at once.
void CarController::StartMove(Orientation orientation) {
    Engine::Log::Info("$move car {}", Object().Name());
    FinishJump();
    SetState(CarState::Moving);
    _speed = OrientationExtensions::Vector(orientation) * SPEED_VALUE;
    _startMovingTime = static_cast<float>(Engine::Clock::Realtime());
    _moveNumber = ++s_movesStarted;
    _firstTurnPosition = CarRoute::JoiningPoint(*_metrics, Object().LocalPosition(), orientation);
    Run(PlayEngineSound());
    ++_gameController->Data->StepCount;
}

Engine::Sequence CarController::PlayEngineSound() {
    Managers::Skin()->PlayCurrentExhaustAudio();
    co_await Engine::Seconds(ENGINE_SOUND_DELAY);
    // The car may have crashed during the delay: one that hits something after 0.2 seconds and
    // stays stopped gets no engine sound.
    if (_state == CarState::Stopped || _state == CarState::PASSING_EXIT) co_return;
    Managers::Audio()->PlayAudio(AudioEffects::Engine, false, Object());
}

void CarController::DestroyCar() {
    Engine::Log::Info("destroy car {}", Object().Name());
    Object().Destroy();
}

Rect CarController::GetBoundingBox() const {
    const Vec3 position = Object().LocalPosition();
    const Engine::Vec2 size = CarTypeExtension::Size(_carData.Type);
    const bool isVertical = OrientationExtensions::IsVertical(_orietation);
    // Sizes are width by length, and the rectangle's y is the world's z. A 2 by 4 car facing East
    // therefore covers 4 along x and 2 along z.
    return Rect::FromCenter({position.x, position.z}, isVertical ? size : Engine::Vec2{size.y, size.x});
}

// The driver sits on the left as the car faces. A North car centred on 0, 2 by 4 in size with a
// front offset of 1.5, has the driver at x -0.6 and z 0.5.
Vec3 CarController::GetPositionOfDriver() const {
    const Rect box = GetBoundingBox();
    const float front = CarTypeExtension::GetFrontOffset(_carData.Type);
    switch (_orietation) {
    case Orientation::North: return {box.XMin() + DRIVER_SIDE_OFFSET, DRIVER_HEIGHT, box.YMax() - front};
    case Orientation::South: return {box.XMax() - DRIVER_SIDE_OFFSET, DRIVER_HEIGHT, box.YMin() + front};
    case Orientation::East: return {box.XMax() - front, DRIVER_HEIGHT, box.YMax() - DRIVER_SIDE_OFFSET};
    case Orientation::West: return {box.XMin() + front, DRIVER_HEIGHT, box.YMin() + DRIVER_SIDE_OFFSET};
    default: return Vec3{0};
    }
}

Vec3 CarController::GetPositionOfCarCoin() const {
    // Without a heading there is no edge ahead to look for. The heading is that of travel, so a
    // reversing car gets a point behind its tail.
    if (Heading() == Orientation::Unknown) return Vec3{0};
    return CarRoute::EdgeAhead(_metrics->ParkRect(), Object().LocalPosition() + Engine::UP * COIN_HEIGHT, Heading());
}

bool CarController::StartedBefore(const CarController& other) const {
    // Start times are compared first, and the move number decides only between equal ones. Two
    // different moves thus always have an order.
    return std::tie(_startMovingTime, _moveNumber) < std::tie(other._startMovingTime, other._moveNumber);
}

bool CarController::IsPassingCar(const CarController& other) const {
    if (this == &other || _state == CarState::Stopped) return false;
    // Of two waiting cars, the one that started later never claims the right of way. Otherwise
    // each could hold the other up for good.
    if (_state == CarState::Waiting && other.StartedBefore(*this)) return false;

    const float otherHalfLength = other.Length() / 2;
    // The time the other car needs to pull out: half its length plus half the road, then a quarter
    // turn. With a half length of 2 and a road 4 wide that is 4 / 20 + 0.16 = 0.36 seconds. This
    // car covers 7.2 units meanwhile, so with its own half length of 2 the clearance is 2 + 7.2 +
    // 2 + 1 = 12.2.
    const float secondsToJoin = (otherHalfLength + Metrics::RoadWidth() / 2) / SPEED_VALUE + TURN_DURATION;
    const float clearance = otherHalfLength + secondsToJoin * SPEED_VALUE + Length() * 0.5F + SAFETY_GAP;
    return GetDistanceToPosition(other._firstTurnPosition) < clearance;
}

float CarController::GetDistanceToPosition(Vec3 destPosition) const {
    const Vec3 position = Object().LocalPosition();
    // A car still in the lot is measured from the point where it will join the road, as it has no
    // place on the ring yet.
    const bool isInLot = _metrics->GetRoadSegment(position) == RoadSegment::NotOnRoad;
    const float distance = _metrics->GetRoadPointsDistance(destPosition, isInLot ? _firstTurnPosition : position);
    // A negative distance would pass the "less than clearance" test in `IsPassingCar()`, so it
    // becomes the largest float, which fails it.
    return distance < 0 ? std::numeric_limits<float>::max() : distance;
}
