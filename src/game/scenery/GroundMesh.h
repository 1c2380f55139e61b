#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Mesh;
}

/// A flat, textured mesh in the making. Its points are (x, z), measured from an origin on the ground.
class GroundMesh {
public:
    explicit GroundMesh(Engine::Vec3 origin) : _origin(origin) {}

    /// Returns the new vertex's number.
    int AddVertex(Engine::Vec2 point, Engine::Vec2 uv);
    void AddTriangle(int a, int b, int c);

    using Corners = std::array<Engine::Vec2, 4>;
    /// Two triangles, given by the corners' places in the list. Returns the first corner's number.
    int AddQuad(const Corners& points, const std::array<int, 6>& triangles, const Corners& uv = WHOLE_TEXTURE);

    std::shared_ptr<Engine::Mesh> Finish() const;

private:
    static constexpr Corners WHOLE_TEXTURE{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

    Engine::Vec3 _origin;
    std::vector<Engine::Vec3> _vertices;
    std::vector<Engine::Vec2> _uv;
    std::vector<int> _triangles;
};
