/*
 * Gathers corner points, texture coordinates and triangle numbers in lists that grow together,
 * then makes an engine mesh of them. Callers stitch shapes together with the vertex numbers that
 * the adding methods return.
 */
#include "game/scenery/GroundMesh.h"

#include "engine/render/Mesh.h"

int GroundMesh::AddVertex(Engine::Vec2 point, Engine::Vec2 uv) {
    _vertices.push_back(_origin + Engine::Vec3{point.x, 0, point.y});
    _uv.push_back(uv);
    return static_cast<int>(_vertices.size()) - 1;
}

void GroundMesh::AddTriangle(int a, int b, int c) {
    _triangles.insert(_triangles.end(), {a, b, c});
}

int GroundMesh::AddQuad(const Corners& points, const std::array<int, 6>& triangles, const Corners& uv) {
    const int first = static_cast<int>(_vertices.size());
    for (size_t corner = 0; corner < points.size(); ++corner) {
        AddVertex(points[corner], uv[corner]);
    }
    // The caller's numbers run from 0 to 3, so they are shifted by the quad's first vertex.
    for (const int corner : triangles) {
        _triangles.push_back(first + corner);
    }
    return first;
}

std::shared_ptr<Engine::Mesh> GroundMesh::Finish() const {
    return Engine::Mesh::Create(_vertices, _uv, {}, _triangles);
}
