/*
 * Drives a pedestrian along a list of cells, there and back. SetPathPositions has to come before
 * the component starts, since Walk reads the path at once. Walk takes one leg after another and
 * hands each cell to MoveToPosition, while `_isBack` decides in which direction GetOffset reads
 * the path. A crash runs its own turn, the fight clip and the removal of the object.
 */
#include "game/pedestrian/GrandmaController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ObjectTweens.h"
#include "game/board/GameController.h"
#include "game/board/Tags.h"
#include "game/level/Metrics.h"

using Engine::Vec3;
using OrientationExtensions::GetOrientation;

namespace {

constexpr std::string_view WALK = "walk";
constexpr std::string_view FIGHT = "fight";

constexpr float CLASSIC_START_DELAY = 0.2F;
constexpr float BOSS_START_DELAY = 0.4F;
constexpr float PAUSE_AFTER_STEP = 0.2F;
constexpr float BLOCKED_RETRY_SECONDS = 0.5F;
constexpr float SECONDS_AFTER_HIT = 1.2F;

/// 90 or -90 round a corner, clockwise being positive; 0 for any other pair of directions.
float CornerAngle(Vec3 from, Vec3 to) {
    // Walking along +z and turning to +x, the cross product has y = 1 and gives 90. Equal or
    // opposite directions give a zero product.
    const Vec3 before = OrientationExtensions::Vector(GetOrientation(from));
    const Vec3 after = OrientationExtensions::Vector(GetOrientation(to));
    return 90 * glm::cross(before, after).y;
}

}  // namespace

void GrandmaController::OnCreate() {
    _animation = Require<Engine::ClipPlayer>();
}

void GrandmaController::OnStart() {
    _gameController = GameController::Current();
    Object().SetTag(Tags::GRANDMA);
    Run(Walk());
}

void GrandmaController::SetPathPositions(std::vector<IVec2> points) {
    _pathPositions = std::move(points);
    Object().SetPosition(_metrics->GetObstaclesPos(_pathPositions.at(0)));
    const Vec3 facing = CarExtensions::CarRotation(GetOrientation(GetOffset(0)));
    Object().SetRotation(Object().Rotation() * Engine::FromEuler(facing));
}

Vec3 GrandmaController::GetOffset(size_t index) const {
    const IVec2 from = _pathPositions.at(index);
    const IVec2 to = _pathPositions.at(_isBack ? index - 1 : index + 1);
    return {to.X - from.X, 0, to.Y - from.Y};
}

Engine::Sequence GrandmaController::Walk() {
    // On a path that never leaves its cell, the loop below would never wait.
    if (std::ranges::count(_pathPositions, _pathPositions.front()) == std::ssize(_pathPositions)) co_return;

    co_await Engine::Seconds(_gameController->Data->IsBoss() ? BOSS_START_DELAY : CLASSIC_START_DELAY);
    for (size_t index = 0;;) {
        _moveOrientation = GetOffset(index);
        // Legs are taken to run along one axis, so the larger part is the number of cells: an
        // offset of (0, 0, -3) makes 3 steps.
        const int steps = static_cast<int>(std::max(std::abs(_moveOrientation.x), std::abs(_moveOrientation.z)));
        for (int step = 0; step < steps; ++step) {
            co_await MoveToPosition();
        }

        index = _isBack ? index - 1 : index + 1;
        // With three points the index goes 0, 1, 2, 1, 0, and the ends flip `_isBack` so that
        // GetOffset stays inside the path.
        if (index == 0 || index + 1 == _pathPositions.size()) {
            TurnBackGrandma();
        } else {
            // `_moveOrientation` still holds the direction just walked, which TurnGrandma needs to
            // work out the corner. The turn isn't awaited and overlaps the next step.
            TurnGrandma(GetOffset(index));
        }
    }
}

Engine::Sequence GrandmaController::MoveToPosition() {
    const Vec3 target = Object().Position() + Engine::Normalized(_moveOrientation);
    const auto cell = Engine::Rect::FromCenter({target.x, target.z}, {1, 1});
    while (_gameController->FindCarAtRect(cell)) {
        _animation->Stop(WALK);
        co_await Engine::Seconds(BLOCKED_RETRY_SECONDS);
    }
    // A clip that is already playing goes on from cell to cell instead of starting over.
    if (!_animation->IsPlaying()) _animation->Play(WALK);
    Engine::MoveTo(Object(), target, GRANDMA_MOVING_DURATION);
    co_await Engine::Seconds(GRANDMA_MOVING_DURATION + PAUSE_AFTER_STEP);
}

void GrandmaController::TurnGrandma(Vec3 direction, std::function<void()> done) {
    const Vec3 angles = Object().EulerAngles() + Engine::UP * CornerAngle(_moveOrientation, direction);
    Engine::RotateTo(Object(), angles, GRANDMA_TURN_DURATION).OnComplete([self = Engine::Ref(this), direction, done] {
        self->_moveOrientation = Engine::Normalized(direction);
        if (done) done();
    });
}

void GrandmaController::TurnBackGrandma() {
    Engine::RotateTo(Object(), Object().EulerAngles() - Engine::UP * 180.0F, GRANDMA_TURN_DURATION);
    _isBack = !_isBack;
}

void GrandmaController::PlayCrashAnim(Vec3 turnOrientation) {
    TurnGrandma(turnOrientation, [animation = _animation] {
        animation->Stop(WALK);
        animation->Play(FIGHT);
    });
    // The removal counts from the hit and not from the end of the turn: 1.2 s less 0.5 s of
    // turning leaves about 0.7 s of fight.
    Run(VanishAfterFight());
}

Engine::Sequence GrandmaController::VanishAfterFight() {
    co_await Engine::Seconds(SECONDS_AFTER_HIT);
    Object().Destroy();
}
