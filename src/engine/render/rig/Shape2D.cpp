/*
 * Clamps points to a rectangle around its object's position.
 */
#include "engine/render/rig/Shape2D.h"

#include "engine/assets/Properties.h"

namespace Engine {

void Shape2D::Configure(const Properties& settings) {
    settings.Read("size", _size);
}

Vec2 Shape2D::ClosestPoint(Vec2 point) const {
    const Vec2 center{Object().Position()};
    // Kept from going negative, as clamping needs its lower bound below the upper.
    const Vec2 reach = glm::max(_size / 2.0F - _inset, 0.0F);
    return glm::clamp(point, center - reach, center + reach);
}

}  // namespace Engine
