/*
 * Moves a car in physics steps from the lot to beyond the exit, with _state choosing the routine
 * that runs. While it holds a claim on grid cells, a moving car must renew it at each step; at the
 * stop line it gives the claim up and either waits or joins the road. Straight drives and quarter
 * turns then alternate until the distance to the exit is short enough for the two exit states.
 * Travel follows _speed and not the body's rotation, since a car may reverse out of the lot.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "framework/utils/LogUtils.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "game/cars/CarRoute.h"
#include "game/level/Metrics.h"
#include "game/scenery/ExitGateController.h"
#include "shell/Managers.h"
#include "shell/audio/AudioManager.h"

using Engine::Vec3;

namespace {

constexpr float QUARTER_TURN = 90;
constexpr float TURN_RATE = QUARTER_TURN / CarController::TURN_DURATION;

// Distances to the exit.
constexpr float GATE_OPENS_AT = 10;
constexpr float EXIT_BEGINS_AT = 2.5F;
constexpr float EXIT_ENDS_AT = -2;

// Besides lying within 0 to 1 on both screen axes, the point needs a positive z, because a point
// behind the camera can project into that same range.
bool IsInView(Vec3 position) {
    const Vec3 point = Engine::Camera::Main()->WorldToViewportPoint(position);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z > 0;
}

}  // namespace

void CarController::OnPhysicsStep() {
    switch (_state) {
    case CarState::Stopped:
        // Not when the tween ends but here, so that what it hit has been let go of before it can start again.
        _isBackingOff = _isBackingOff && _backOff.IsActive();
        break;
    case CarState::Moving: Drive(); break;
    case CarState::Turnning: Turn(); break;
    case CarState::Waiting:
        // Asked again at every step of the wait. Once JoinRoad has set _isOnRoad, Drive no longer
        // tests the stop line, so the car cannot be halted there twice.
        if (_gameController->NeedStopBeforeExitPark(*this)) break;
        SetState(CarState::Moving);
        JoinRoad();
        break;
    case CarState::PASSING_EXIT: PassExit(); break;
    case CarState::PASSED_EXIT: DriveOutOfSight(); break;
    }
}

void CarController::Advance() {
    Object().SetLocalPosition(Object().LocalPosition() + _speed * Engine::Clock::DeltaTime());
}

void CarController::Drive() {
    const Vec3 previous = Object().LocalPosition();
    Advance();
    // After the stop line has reset the claim this test is skipped, and with it ClaimNextCells,
    // which dereferences the claim.
    if (_claim && !ClaimNextCells()) {
        StopOnHit();
        return;
    }

    const Vec3 position = Object().LocalPosition();
    const Orientation heading = Heading();
    const Vec3 stopLine = CarRoute::StopLine(*_metrics, position, heading, Length());
    if (!_isOnRoad && CarRoute::IsPassingPosition(previous, position, stopLine)) {
        LogUtils::Log(fmt::format("car#{} {} is passing stop line", Object().Name(), CarRoute::ToText(previous)));
        _claim.reset();
        if (_gameController->NeedStopBeforeExitPark(*this)) {
            WaitAtStopLine(previous);
        } else {
            JoinRoad();
        }
    } else if (CarRoute::IsAtTurn(*_metrics, position, heading, TURN_START_OFFSET)) {
        BeginTurn(previous);
    } else if (CarRoute::DistanceToExit(*_metrics, position) < EXIT_BEGINS_AT) {
        Managers::Audio()->PlayOneShot(AudioEffects::CarOut);
        SetState(CarState::PASSING_EXIT);
    }

    // The position is read afresh because WaitAtStopLine may have put the car back. Off the exit
    // lane the distance is infinite, so the gate stays untouched.
    if (CarRoute::DistanceToExit(*_metrics, Object().LocalPosition()) < GATE_OPENS_AT) {
        _gameController->ExitGate()->Open();
    }
}

// Needs a claim to be held already. A refusal leaves that claim as it was, so the car keeps the
// cells it won last.
bool CarController::ClaimNextCells() {
    const Engine::Rect next = CarRoute::GetClosestParkGridPosition(*_metrics, GetBoundingBox(), Heading());
    if (next != *_claim && _gameController->IsClaimedByAnother(next, *this)) return false;
    _claim = next;
    return true;
}

void CarController::WaitAtStopLine(Vec3 position) {
    Object().SetLocalPosition(position);
    SetState(CarState::Waiting);
    _gameController->PlayEmojiAt(*this);
    Managers::Audio()->PlayOneShot(AudioEffects::StartHorn);
}

void CarController::JoinRoad() {
    _isOnRoad = true;
    _gameController->OnCarMoveOutPark();
}

void CarController::BeginTurn(Vec3 from) {
    _accumulatedTurnAngle = 0;
    // A car that reverses out of the lot swings its body the other way, and so ends up facing along the road.
    _turnAnticlockwise = _metrics->IsInsidePark(from) && Heading() != _orietation;
    SetState(CarState::Turnning);
}

void CarController::Turn() {
    const float seconds = Engine::Clock::DeltaTime();
    // The last step is cut short to end on the exact quarter: from 85 degrees, a step of 8 becomes
    // 5. As std::min then returns QUARTER_TURN itself, the equality test below is reliable.
    const float angle = std::min(_accumulatedTurnAngle + TURN_RATE * seconds, QUARTER_TURN);
    const float step = angle - _accumulatedTurnAngle;
    _accumulatedTurnAngle = angle;

    Engine::SceneObject& car = Object();
    car.SetLocalRotation(car.LocalRotation() * Engine::AngleAxis(_turnAnticlockwise ? -step : step, Engine::UP));
    // Only the body's rotation takes the sign; the velocity turns by the positive step in both
    // cases.
    _speed = Engine::AngleAxis(step, Engine::UP) * _speed;
    if (angle == QUARTER_TURN) {
        // Rounding errors must not add up from corner to corner: the car knows its way by exact directions.
        _speed = glm::round(_speed / SPEED_VALUE) * SPEED_VALUE;
        _orietation = Heading();
        SetState(CarState::Moving);
    }

    // Clamping to the centre line keeps a long step from carrying the car past it. The rectangle's
    // y limits apply to the scene's z.
    const Engine::Rect& centerLine = _metrics->RoadCenterRect();
    const Vec3 next = car.LocalPosition() + _speed * seconds;
    car.SetLocalPosition({std::clamp(next.x, centerLine.XMin(), centerLine.XMax()), next.y,
                          std::clamp(next.z, centerLine.YMin(), centerLine.YMax())});
}

void CarController::PassExit() {
    Advance();
    if (CarRoute::DistanceToExit(*_metrics, Object().LocalPosition()) >= EXIT_ENDS_AT) return;
    SetState(CarState::PASSED_EXIT);
    // The controller is told here, while the object itself drives on until DriveOutOfSight ends
    // it.
    _gameController->OnCarDestroyed(*this);
}

void CarController::DriveOutOfSight() {
    Advance();
    // By its tail, since a long car is still half in view when its centre has left the screen.
    _isVisible = _isVisible && IsInView(Object().Position() - Engine::FORWARD * (Length() / 2));
    // _isVisible never turns true again here, so a car that has left the view may wait for its
    // sound to finish. The IsDoomed test prevents a second DestroyCar.
    if (!_isVisible && !Object().IsDoomed() && !Managers::Audio()->IsPlaying(Object())) DestroyCar();
}
