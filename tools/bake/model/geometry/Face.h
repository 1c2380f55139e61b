#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/MeshData.h"

namespace Bake {

using Engine::Bounds;
using Engine::Mat4;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;

struct Corner {
    Vec3 position{0};
    Vec3 normal = Engine::UP;
    Vec2 uv{0};
    Vec3 color{1};  ///< sRGB.
    float glow = 0;
};

/// A flat polygon, which may be concave. Models stay polygons until the very end, so that a decal stamped on one
/// is not cut up by diagonals.
struct Face {
    std::vector<Corner> corners;  ///< Clockwise from the front.
    std::shared_ptr<const Engine::MeshMaterial> material;
    int band = 0;    ///< Which step along its shape it belongs to.
    int stripe = 0;  ///< Which step around its shape it belongs to.

    /// The normal, as long as the area.
    Vec3 AreaVector() const;
    Vec3 Normal() const;
    Vec3 Center() const;
    bool IsConvex() const;
    /// The part that lies on the side of the plane to which `normal` points; it may have no corners.
    Face Clipped(Vec3 point, Vec3 normal) const;
    std::vector<Face> Triangles() const;
    void Flip();
};

using Faces = std::vector<Face>;

/// A face smaller than this is taken for nothing.
inline constexpr float NO_AREA = 1e-7F;

/// The vector at length 1, however short it is; zero stays zero.
Vec3 Direction(Vec3 vector);
/// A mirroring matrix keeps the fronts outside.
void Transform(Faces& faces, const Mat4& matrix);
void Append(Faces& faces, Faces more);
Faces Triangulated(const Faces& faces);
Bounds BoundsOf(const Faces& faces);

}  // namespace Bake
