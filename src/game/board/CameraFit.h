#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
}
struct Puzzle;

/// Zooms the camera, from where it stands, so that a level's lot and road fill the screen. Returns a rectangle of the
/// ground that holds all that it then shows.
Engine::Rect FitCamera(Engine::Camera& camera, const Puzzle& puzzle);
