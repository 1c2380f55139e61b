#pragma once

#include "bake/model/sprite/Shot.h"
#include "engine/assets/SpriteData.h"

namespace Bake {

/// Draws a scene, which must not be empty, on the processor; the same scene gives the same pixels. With a `unit` the
/// sprite's pivot is the scene's origin.
Engine::SpriteData RenderSprite(const Faces& scene, const Shot& shot);

}  // namespace Bake
