#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// A box in world space, turned any way.
struct OrientedBox {
    Vec3 center{0};
    std::array<Vec3, 3> axes{RIGHT, UP, FORWARD};
    Vec3 halfSize{0};

    bool IsEmpty() const { return halfSize.x * halfSize.y * halfSize.z == 0; }
    /// Half its length along a direction, times that direction's length.
    float Reach(Vec3 direction) const;
    Bounds WorldBounds() const;
    /// Boxes that only touch do not overlap.
    bool Overlaps(const OrientedBox& other) const;
    /// How far along the ray it is entered; none when the ray misses it or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;
    Vec3 ClosestPoint(Vec3 point) const;

    bool operator==(const OrientedBox&) const = default;
};

}  // namespace Engine
