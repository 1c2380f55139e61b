/*
 * Geometry of a turned box, done by projecting onto its axes. `Reach` gives the box's extent along
 * a direction and underlies both the bounds and the overlap test, while rays and closest points
 * are handled one axis at a time. The axes must be of unit length and at right angles.
 */
#include "engine/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// Below this squared length two edges count as parallel, and their cross product says nothing.
constexpr float PARALLEL = 1e-6F;

}  // namespace

float OrientedBox::Reach(Vec3 direction) const {
    // An unturned box with half sizes 1, 2 and 3 reaches 1 + 2 = 3 along `RIGHT + UP`.
    const Vec3 along{glm::dot(axes[0], direction), glm::dot(axes[1], direction), glm::dot(axes[2], direction)};
    return glm::dot(glm::abs(along), halfSize);
}

Bounds OrientedBox::WorldBounds() const {
    const Vec3 reach{Reach(RIGHT), Reach(UP), Reach(FORWARD)};
    return {center - reach, center + reach};
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    // Two boxes are apart exactly when there is a gap along a face normal or across a pair of edges.
    const auto hasGapAlong = [&](Vec3 direction) {
        // Both sides grow with the direction's length, so cross products need no normalizing.
        // Equality counts as a gap, which is why touching boxes do not overlap.
        return glm::dot(direction, direction) > PARALLEL &&
               std::abs(glm::dot(other.center - center, direction)) >= Reach(direction) + other.Reach(direction);
    };
    if (std::ranges::any_of(axes, hasGapAlong) || std::ranges::any_of(other.axes, hasGapAlong)) return false;
    for (const Vec3 edge : axes) {
        for (const Vec3 otherEdge : other.axes) {
            if (hasGapAlong(glm::cross(edge, otherEdge))) return false;
        }
    }
    return true;
}

std::optional<float> OrientedBox::Intersect(const Ray& ray) const {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = glm::dot(center - ray.origin, axes[axis]);
        const float speed = glm::dot(ray.direction, axes[axis]);
        // A ray parallel to these two faces either misses the box or is not limited by them.
        if (speed == 0) {
            if (std::abs(toCenter) > halfSize[axis]) return std::nullopt;
            continue;
        }
        // Each axis confines the ray to a span: a center 10 ahead at speed 1 with half size 2
        // gives 8 to 12. The ray is inside the box where all the spans overlap.
        const float halfWay = halfSize[axis] / std::abs(speed);
        enter = std::max(enter, toCenter / speed - halfWay);
        leave = std::min(leave, toCenter / speed + halfWay);
    }
    // A negative entry means that the ray starts inside or that the box lies behind it.
    return enter >= 0 && enter < leave ? std::optional(enter) : std::nullopt;
}

Vec3 OrientedBox::ClosestPoint(Vec3 point) const {
    Vec3 closest = point;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = glm::dot(point - center, axes[axis]);
        // An offset within the box is left as it is, so a point inside is its own closest point.
        closest += axes[axis] * (std::clamp(offset, -halfSize[axis], halfSize[axis]) - offset);
    }
    return closest;
}

}  // namespace Engine
