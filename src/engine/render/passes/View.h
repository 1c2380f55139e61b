#pragma once

#include "engine/render/passes/DirtyTiles.h"

namespace Engine {

class Camera;
struct Quad;

/// What the passes need of a camera, worked out once a frame.
struct View {
    explicit View(const Camera& source);

    Rect AreaOf(const Quad& quad) const;
    /// Among blended things, the one with the greater value is drawn first.
    float SortDistance(Vec3 point) const { return glm::dot(point - position, sortAxis); }

    const Camera& camera;
    Mat4 viewProjection;
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 sortAxis;
};

}  // namespace Engine
