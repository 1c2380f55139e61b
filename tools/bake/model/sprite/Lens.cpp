/*
 * Places a camera for a shot and maps between scene and picture. The constructor sets the axes,
 * target and distance, on which Frame relies to measure the projected scene and then fix scale,
 * size and target pixel. Project and RayThrough are opposite directions of the same mapping.
 */
#include "bake/model/sprite/Lens.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

namespace Bake {
namespace {

constexpr float MAX_PIXELS = 4096;
/// The nearest that is drawn, as a share of the way to the target.
constexpr float NEAR_SHARE = 0.02F;

}  // namespace

Lens::Lens(const Shot& shot, const Faces& scene) : _axes(glm::mat3_cast(Engine::FromEuler({shot.pitch, shot.yaw, 0}))) {
    const Bounds bounds = BoundsOf(scene);
    _target = shot.lookAt.value_or(bounds.Center());
    if (shot.fov > 0) {
        const float halfAngle = glm::radians(shot.fov / 2);
        // With a point to look at, the picture's height at the target fills the angle, which needs
        // both size and unit. Otherwise the sphere around the bounds just fits: a diagonal of 10
        // at 60 degrees gives 5 / 0.5 = 10.
        _distance = shot.lookAt ? shot.size->y / shot.unit / 2 / std::tan(halfAngle)
                                : glm::length(bounds.Size()) / 2 / std::sin(halfAngle);
    }
    Frame(shot, scene);
}

void Lens::Frame(const Shot& shot, const Faces& scene) {
    const Vec3 sun = shot.SunDirection();
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max = -min;
    // Scale is still 1 and the target pixel 0, so Project measures in scene units here; both may
    // be set only after this loop.
    for (const Face& face : scene) {
        for (const Corner& corner : face.corners) {
            // Follows the sun's ray down to height 0: from height 2 with `sun.y` 0.5 the length is
            // 4.
            const float shadowLength = shot.shadow > 0 ? std::max(0.0F, corner.position.y) / sun.y : 0;
            for (const Vec3 point : {corner.position, corner.position - sun * shadowLength}) {
                min = glm::min(min, Vec2(Project(point)));
                max = glm::max(max, Vec2(Project(point)));
            }
        }
    }
    const Vec2 extent = max - min;
    const Vec2 layout = shot.size.value_or(glm::ceil(extent * shot.unit + 2 * shot.margin));
    const Vec2 fit = (layout - 2 * shot.margin) / extent;
    const Vec2 pixels = glm::round(layout * shot.density);
    _scale = (shot.unit > 0 ? shot.unit : std::min(fit.x, fit.y)) * shot.density;
    if (_scale <= 0 || std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > MAX_PIXELS) {
        throw Error(shot.where, fmt::format("cannot frame a sprite of {} by {} pixels", pixels.x, pixels.y));
    }
    _size = pixels;
    // Without a point to look at, the middle of the projected scene lands in the middle of the
    // picture.
    _targetPixel = pixels / 2.0F - (shot.lookAt ? Vec2(0) : (min + max) / 2.0F * _scale);
}

Vec3 Lens::Project(Vec3 point) const {
    const Vec3 view = (point - _target) * _axes;
    const float magnification = Magnification(point);
    return {_targetPixel + Vec2(view.x, -view.y) * (_scale * magnification), view.z * magnification};
}

float Lens::Magnification(Vec3 point) const {
    return _distance > 0 ? _distance / (_distance + glm::dot(point - _target, _axes[2])) : 1;
}

Engine::Ray Lens::RayThrough(Vec2 pixel) const {
    const Vec2 offset = (pixel - _targetPixel) / _scale;
    const Vec3 across = _axes[0] * offset.x - _axes[1] * offset.y;
    // The ray starts on the plane through the target, not at the eye.
    return {_target + across, _distance > 0 ? Direction(across + _axes[2] * _distance) : _axes[2]};
}

Face Lens::Clipped(const Face& face) const {
    // Keeps perspective division away from zero: at distance 10 the cut lies 0.2 in front of the
    // eye.
    return _distance > 0 ? face.Clipped(_target - _axes[2] * (_distance * (1 - NEAR_SHARE)), _axes[2]) : face;
}

}  // namespace Bake
