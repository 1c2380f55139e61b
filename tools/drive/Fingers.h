#pragma once

#include "engine/core/Math.h"

/// Gestures, handed in at the same door as a player's and played out over frames. Points are screen pixels.
namespace Drive {

void Tap(Engine::Vec2 point);
void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames);
/// Two fingers about the middle of the screen; above 1 they spread.
void Pinch(float factor);

}  // namespace Drive
