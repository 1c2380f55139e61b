/*
 * Solves the main camera's ray for the point whose z is the configured distance.
 */
#include "engine/input/ScreenDepth.h"

#include "engine/assets/Properties.h"
#include "engine/render/Camera.h"

namespace Engine {

void ScreenDepth::Configure(const Properties& settings) {
    settings.Read("distance", _distance);
}

Vec3 ScreenDepth::Convert(Vec2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Vec3{0};
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // From z -10 with a direction z of 0.5, distance 0 is met at 10 / 0.5 = 20.
    return ray.direction.z == 0 ? Vec3{0} : ray.At((_distance - ray.origin.z) / ray.direction.z);
}

}  // namespace Engine
