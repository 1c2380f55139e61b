/*
 * Reads the tutorial's hand from the scene object DoneHand, and repeats its swipe as a drag. Copy
 * follows the hand by its alpha, so it needs a scene in which the hand keeps fading in and out.
 */
#include "play/support/Hand.h"

#include "drive/Fingers.h"
#include "drive/Frames.h"
#include "drive/Level.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/board/GameController.h"

namespace Hand {
namespace {

/// From when the hand has faded in until it has pressed down.
constexpr double PRESS_SECONDS = 0.4;

Engine::SceneObject& OverTheLot() {
    return *Engine::Scene::Find("DoneHand");
}

void Await(const std::function<bool()>& condition) {
    Drive::RunUntil(condition, Drive::USUAL_PATIENCE_SECONDS, "the hand");
}

}  // namespace

float Alpha() {
    return OverTheLot().Require<Engine::Image>()->Alpha();
}

Engine::Vec2 Fingertip(const Engine::SceneObject& hand) {
    const Engine::Rect picture = hand.Require<Engine::RectTransform>()->ScreenRect();
    // The pivot is a share of the picture: with a left edge at 200, a width of 100 and a pivot of
    // 0.25, x is 225.
    return picture.Min() + picture.Size() * hand.Require<Engine::Image>()->GetSprite()->Pivot();
}

void Copy() {
    // Waits for a fade first, so that a hand already in the middle of its swipe is not taken for
    // one at the start.
    Await([] { return Alpha() < 1; });
    Await([] { return Alpha() == 1; });
    Drive::RunSeconds(PRESS_SECONDS);
    const Engine::Vec2 from = Fingertip(OverTheLot());
    Await([] { return Alpha() < 1; });
    const int carsBefore = Drive::CurrentLevel().NumOfCarsInPark();
    Drive::Drag(from, Fingertip(OverTheLot()), 10);
    Await([&] { return Drive::CurrentLevel().NumOfCarsInPark() < carsBefore; });
}

}  // namespace Hand
