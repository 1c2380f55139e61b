/*
 * Decides what a car does when it touches something. Walls are looked at in every state, the other
 * tags only while the car is `Moving`. Running into a wall, an obstacle or another car ends in
 * `StopOnHit()`, which backs the car off onto its claimed cells. Running into the pedestrian fails
 * the level and sends the car flying instead; the end of that flight reports the car to the
 * controller and destroys it.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ObjectTweens.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/GameController.h"
#include "game/board/Tags.h"
#include "game/cars/CarController.h"
#include "game/cars/CarRoute.h"
#include "game/cars/LineBezier.h"
#include "game/pedestrian/GrandmaController.h"
#include "game/scenery/WallController.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/VibrationManager.h"

using CarRoute::ToText;
using Engine::Vec3;
using OrientationExtensions::IsVertical;

namespace {

constexpr float SMOKE_HEIGHT = 1;

constexpr float FLIGHT_HEIGHT = 10;
constexpr float FLIGHT_DISTANCE = 5;
constexpr float FLIGHT_TURN = 180;
/// How far below the ground the flight ends, beyond the car's own extent.
constexpr float FLIGHT_END_DEPTH = 0.5F;

// Both vectors lie flat on the ground. A push along the facing comes from behind, hence `Bottom`.
// For a facing of (0, 0, 1) and a push of (1, 0, 0) the cross value is 1, so the car was struck on
// its left. A push of zero gives `UnHit`.
CarController::EHitState SideStruck(Vec3 facing, Vec3 push) {
    using enum CarController::EHitState;
    if (Engine::SameVector(push, facing)) return Bottom;
    if (Engine::SameVector(push, -facing)) return Top;
    const float cross = push.x * facing.z - push.z * facing.x;
    if (cross == 0) return UnHit;
    return cross > 0 ? Left : Right;
}

}  // namespace

void CarController::OnContactEnter(Engine::Collider& other) {
    _isInCollision = true;
    if (other.HasTag(Tags::WALL)) HitWall(*other.Require<WallController>());
    // When two moving cars meet, the one handled first stops the other. Should the other then get
    // its own call for the same contact, it ends here, without a second crash.
    if (_state != CarState::Moving) return;

    if (other.HasTag(Tags::OBSTACLES)) {
        StopOnHit();
    } else if (other.HasTag(Tags::CAR)) {
        HitCar(*other.Require<CarController>());
    } else if (other.HasTag(Tags::GRANDMA)) {
        HitPedestrian(*other.Require<GrandmaController>());
    }
}

void CarController::HitWall(WallController& wall) {
    if (_state == CarState::Turnning) return;
    if (IsVertical(wall.Orientation()) == IsVertical(_carData.Orientaion)) wall.PlayAnim();
    // A car that touches a wall while backing off is already `Stopped`, and must not crash again.
    if (_state != CarState::Stopped) StopOnHit();
}

void CarController::HitCar(CarController& other) {
    if (_isOnRoad || other._isOnRoad) return;
    if (other._state == CarState::Moving) {
        other.StopOnHit();
    } else {
        // The push is taken from the speed, so this has to come before `StopOnHit()` sets the
        // speed to zero.
        other.PlayHitReaction(Engine::Normalized(_speed));
    }
    StopOnHit();
}

// The speed is cleared last because the smoke and the fallback in `BackOff()` both need the
// heading, which is derived from it.
void CarController::StopOnHit() {
    Managers::Audio()->StopAudio();
    Managers::Audio()->PlayOneShot(AudioEffects::CarCrash);
    Managers::Vibration()->PlayVibration();
    PlayCrashSmoke();
    BackOff();
    SetState(CarState::Stopped);
    _speed = Vec3{0};
}

void CarController::BackOff() {
    Engine::Log::Info("{} befor pos {}", Object().Name(), ToText(Object().Position()));
    // The claimed cells are kept free of other claims, so they are the preferred place to rest.
    // The closest grid position serves only when there is no claim.
    if (!_claim) _claim = CarRoute::GetClosestParkGridPosition(*_metrics, GetBoundingBox(), Heading());
    const Engine::Vec2 target = _claim->Center();
    _isBackingOff = true;
    _backOff =
        Engine::MoveTo(Object(), {target.x, 0, target.y}, BACK_OFF_DURATION).OnComplete([car = Engine::Ref(Object())] {
            Engine::Log::Info("{} after position {}", car->Name(), ToText(car->Position()));
        });
}

void CarController::PlayCrashSmoke() {
    if (!_crashSmoke) _crashSmoke = Utils::InstantiateFromCommonAb("car_cloosion", Object());
    // Smoke belongs at the end that hit. For a car 4 long that is 2 ahead of its middle, or 2
    // behind when it reverses.
    const float bumper = Heading() == _orietation ? Length() / 2 : -Length() / 2;
    _crashSmoke->SetLocalPosition({0, SMOKE_HEIGHT, bumper});
    _crashSmoke->Require<Engine::ParticleSystem>()->Play();
}

void CarController::PlayHitReaction(Vec3 push) {
    static const int Hash_Play = Engine::Animator::ParameterId("Play");
    static const int Hash_HitState = Engine::Animator::ParameterId("HitState");

    _gameController->PlayEmojiAt(*this);
    const EHitState side = SideStruck(OrientationExtensions::Vector(_orietation), push);
    if (!_animator || side == EHitState::UnHit) return;
    _animator->SetTrigger(Hash_Play);
    _animator->SetInteger(Hash_HitState, static_cast<int>(side));
}

// Unlike `StopOnHit()`, this keeps the speed, since the flight and her fall both take their
// direction from it. The failure is reported now and not when the flight ends, so that removing
// the last car does not count as a win unless the player has revived.
void CarController::HitPedestrian(GrandmaController& pedestrian) {
    SetState(CarState::Stopped);
    FlyOff();
    Managers::Audio()->PlayOneShot(AudioEffects::Man);
    pedestrian.PlayCrashAnim(-Engine::Normalized(_speed));
    _gameController->OnFailed();
}

void CarController::FlyOff() {
    _isFlying = true;
    // Gives its cells back, so that other cars can claim them during the flight.
    _claim.reset();

    Engine::SceneObject& car = Object();
    // Car meshes have no underside, and this one is about to turn over.
    car.Child("Chassis")->SetActive(true);
    const Vec3 direction = Engine::Normalized(_speed);
    const float depth = Require<Engine::Collider>()->WorldBounds().Size().z + FLIGHT_END_DEPTH;
    // The car is thrown back against its travel: the middle point lies 2.5 units behind and 10 up,
    // the end 5 units behind and below the ground. A z extent of 4 puts the end 4.5 down.
    const Vec3 middle = car.LocalPosition() - direction * (FLIGHT_DISTANCE / 2) + Engine::UP * FLIGHT_HEIGHT;
    const Vec3 end = car.LocalPosition() - direction * FLIGHT_DISTANCE - Engine::UP * depth;
    Engine::RotateTo(car, car.EulerAngles() - direction * FLIGHT_TURN, LineBezier::TRAIL_DURATION);
    car.Add<LineBezier>()->PlayBezier(middle, end, [self = Engine::Ref(this)] { self->OnFlightEnded(); });
}

void CarController::OnFlightEnded() {
    // Its tail can meet her when its nose is already on the road, and then it has been counted out.
    if (!_isOnRoad) _gameController->OnCarMoveOutPark();
    _gameController->OnCarDestroyed(*this);
    DestroyCar();
}
