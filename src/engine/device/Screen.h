#pragma once

#include "engine/core/Math.h"

/// The phone-shaped area that the game draws into. Screen points are pixels from its bottom-left corner.
namespace Engine::Screen {

int Width();
int Height();
Vec2 Size();
/// Width over height.
float Aspect();
/// The part that no notch or system bar covers.
Rect SafeArea();

void SetSize(int width, int height);
/// The covered bands at the top and the bottom, in pixels.
void SetNotch(int top, int bottom);

}  // namespace Engine::Screen
