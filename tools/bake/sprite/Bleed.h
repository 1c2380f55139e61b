#pragma once

#include "engine/assets/SpriteData.h"

namespace Bake {

/// Gives the transparent pixels near a shape its colour, so that filtering draws no dark fringe around it.
void BleedColor(Engine::SpriteData& sprite);

}  // namespace Bake
