#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Engine {

class Camera;

/// What the passes need of a camera, worked out once a frame.
struct View {
    explicit View(const Camera& source);

    /// May answer true for a box just outside.
    bool Sees(const Bounds& box) const;
    /// Among blended things, the one with the greater value is drawn first.
    float SortDistance(Vec3 point) const { return glm::dot(point - position, sortAxis); }

    const Camera& camera;
    Mat4 viewProjection;
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 sortAxis;
    /// The frustum's sides, facing inwards.
    std::array<Vec4, 6> planes{};
};

/// The smallest box around a box that has been moved by an affine matrix.
Bounds Transformed(const Bounds& box, const Mat4& matrix);

}  // namespace Engine
