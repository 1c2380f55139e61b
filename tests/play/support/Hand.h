#pragma once

#include "engine/scene/SceneObject.h"

/// The tutorial's hand, as a player sees it.
namespace Hand {

float Alpha();
/// In screen pixels.
Engine::Vec2 Fingertip(const Engine::SceneObject& hand);
/// Watches one swipe of the hand, and makes the same.
void Copy();

}  // namespace Hand
