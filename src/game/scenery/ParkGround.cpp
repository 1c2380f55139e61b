/*
 * Spans the visible width with one upright quad, from the visible rectangle's lower edge up to y =
 * 0, and gives it to the object's mesh filter.
 */
#include "game/scenery/ParkGround.h"

#include <array>

#include "engine/render/MeshFilter.h"
#include "game/level/Metrics.h"

void ParkGround::Build(const Metrics& metrics) {
    constexpr float DEPTH = 0.01F;
    constexpr std::array<Engine::Vec2, 4> UV{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    // Both triangles share the diagonal between corners 1 and 2, so the order of the vertices
    // below matters.
    constexpr std::array TRIANGLES{0, 2, 1, 2, 3, 1};

    const Engine::Rect& visible = metrics.VisibleRect();
    const std::array<Engine::Vec3, 4> vertices{{{visible.XMin(), visible.YMin(), DEPTH},
                                                {visible.XMax(), visible.YMin(), DEPTH},
                                                {visible.XMin(), 0, DEPTH},
                                                {visible.XMax(), 0, DEPTH}}};
    const std::vector<Engine::Vec3> normals(vertices.size(), -Engine::FORWARD);
    Require<Engine::MeshFilter>()->SetSharedMesh(Engine::Mesh::Create(vertices, UV, normals, TRIANGLES));
}
