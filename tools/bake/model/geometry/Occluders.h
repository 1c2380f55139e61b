#pragma once

#include "bake/model/geometry/Face.h"

namespace Bake {

/// A model's triangles in a tree of boxes, to ask what stands in the way of a ray.
class Occluders {
public:
    explicit Occluders(const Faces& triangles);

    /// What a ray meets first within its reach: nothing, the front of a face, or the back of one.
    enum class Sight { Open, Blocked, Inside };
    Sight Look(const Engine::Ray& ray, float reach) const;

private:
    struct Triangle {
        Vec3 corner;
        Vec3 firstEdge;
        Vec3 secondEdge;
    };
    /// A branch's first child follows it directly.
    struct Node {
        Bounds bounds;
        size_t first = 0;
        size_t count = 0;  ///< 0 for a branch.
        size_t next = 0;   ///< The node after all of this one's descendants.
    };

    void Split(size_t first, size_t count);

    std::vector<Triangle> _triangles;
    std::vector<Node> _nodes;
};

/// Darkens the corners that the model itself or the ground at y = 0 shields from the sky within `reach`.
void BakeOcclusion(Faces& triangles, float strength, float reach);
/// Removes the triangles that cannot be seen from any side at `minElevationDegrees` or more above the horizon.
void CullHidden(Faces& triangles, float minElevationDegrees);

/// Directions spread evenly over the cap of the sphere above that elevation.
std::vector<Vec3> SkyDirections(int count, float minElevationDegrees);

}  // namespace Bake
