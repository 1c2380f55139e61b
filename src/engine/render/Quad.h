#pragma once

#include "engine/core/Color.h"

namespace Engine {

class Sprite;

/// A whole sprite placed in the world. Its corners are `center` ± `right` ± `up`, with uv (0, 0) at minus both.
struct Quad {
    Vec3 center{0};
    Vec3 right{0};
    Vec3 up{0};
    Color color;
    /// Null for a plain rectangle.
    const Sprite* sprite = nullptr;
    /// Adds its light to what is behind. With premultiplied blending that is the colour with its alpha written as 0.
    bool isAdditive = false;
    int sortingOrder = 0;
};

}  // namespace Engine
