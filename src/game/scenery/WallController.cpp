/*
 * Turns a piece of wall to face its side of the grid and places it by the current game's metrics.
 * The helpers at the end answer questions about a side alone, without a piece.
 */
#include "game/scenery/WallController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "game/board/GameController.h"
#include "game/board/Tags.h"
#include "game/level/Metrics.h"

void WallController::OnCreate() {
    GetOrAdd<Engine::Collider>();
    Object().SetTag(Tags::WALL);
    // May be empty, in which case PlayAnim does nothing.
    _animation = Get<Engine::ClipPlayer>();
}

void WallController::Init(int pos, ::Orientation orientation) {
    _orientation = orientation;
    Engine::SceneObject& piece = Object();
    piece.SetLocalEulerAngles(WallExtensions::WallRotation(orientation));

    // Needs a current GameController that already has its metrics.
    const Metrics& metrics = *GameController::Current()->GetMetrics();
    switch (orientation) {
    case ::Orientation::North: piece.SetLocalPosition(metrics.GetNorthWallPosition(pos)); break;
    case ::Orientation::South: piece.SetLocalPosition(metrics.GetSouthWallPosition(pos)); break;
    case ::Orientation::East: piece.SetLocalPosition(metrics.GetEastWallPosition(pos)); break;
    case ::Orientation::West: piece.SetLocalPosition(metrics.GetWestWallPosition(pos)); break;
    // Any other orientation leaves the piece where it was, though already turned.
    default: break;
    }
}

void WallController::PlayAnim() {
    if (_animation) _animation->Play("top");
}

Engine::Vec3 WallExtensions::WallRotation(Orientation side) {
    // Walls share the cars' angles, so a change to those turns the walls as well.
    return CarExtensions::CarRotation(side);
}

bool WallExtensions::WallVertical(Orientation side) {
    return side == Orientation::East || side == Orientation::West;
}
