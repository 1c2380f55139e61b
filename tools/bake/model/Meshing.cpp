/*
 * Turns a model definition into triangles, and triangles into an indexed mesh with one submesh for
 * each material. MeshTriangles builds the faces and applies the optional "ao" and "cull" settings;
 * ToMesh groups them and merges equal corners through AddSubmesh.
 */
#include "bake/model/Meshing.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/model/geometry/Occluders.h"
#include "bake/model/language/Model.h"

namespace Bake {
namespace {

// The reach used when "ao" is a single number.
constexpr float OCCLUSION_REACH = 1;
constexpr float LOWEST_VIEW_DEGREES = 5;
/// Vertices count as equal when they agree to this fraction of a unit.
constexpr float POSITION_STEPS = 8192;
constexpr float NORMAL_STEPS = 128;

// The alpha byte carries the glow in reverse: no glow gives 255, full glow 0.
Engine::MeshVertex VertexOf(const Corner& corner) {
    const glm::u8vec4 color = glm::round(glm::clamp(Vec4(corner.color, 1 - corner.glow), 0.0F, 1.0F) * 255.0F);
    return {corner.position, corner.normal, corner.uv, {color.r, color.g, color.b, color.a}};
}

// Position and normal are compared in rounded steps, texture coordinates and colour exactly. A
// coordinate of 0.00005 times 8192 is about 0.4 and rounds to 0, so it counts as equal to 0.
auto KeyOf(const Engine::MeshVertex& vertex) {
    const Vec3 at = glm::round(vertex.position * POSITION_STEPS);
    const Vec3 normal = glm::round(vertex.normal * NORMAL_STEPS);
    return std::pair(std::array{at.x, at.y, at.z, normal.x, normal.y, normal.z, vertex.uv.x, vertex.uv.y},
                     vertex.color);
}

void AddSubmesh(Engine::MeshData& mesh, const Faces& triangles, const Engine::MeshMaterial& material) {
    const auto first = static_cast<uint32_t>(mesh.indices.size());
    // Starts empty for each submesh, so vertices are shared within a material but not between two.
    std::map<decltype(KeyOf({})), uint32_t> indexByKey;
    for (const Face& triangle : triangles) {
        if (*triangle.material != material) continue;
        for (const Corner& corner : triangle.corners) {
            Engine::MeshVertex vertex = VertexOf(corner);
            // The size before the push is the index that a new vertex will get in the whole mesh.
            const auto [entry, isNew] = indexByKey.try_emplace(KeyOf(vertex), mesh.vertices.size());
            if (isNew) mesh.vertices.push_back(vertex);
            mesh.indices.push_back(entry->second);
        }
    }
    mesh.submeshes.push_back({first, static_cast<uint32_t>(mesh.indices.size()) - first, material});
}

}  // namespace

Faces MeshTriangles(const Value& definition) {
    Faces triangles = Triangulated(BuildModel(definition, MESH_KEYS));
    if (!definition.IsMap()) return triangles;
    if (const auto ao = definition.Find("ao")) {
        // "ao: 0.5" gives (0.5, 1), while a list sets both numbers.
        const Vec2 settings = ao->IsList() ? ao->Pair() : Vec2(ao->Number(), OCCLUSION_REACH);
        // Done before the cull, while all triangles are still there.
        BakeOcclusion(triangles, settings.x, settings.y);
    }
    // An angle below 5 degrees is raised to 5.
    if (definition.Flag("cull")) CullHidden(triangles, std::max(LOWEST_VIEW_DEGREES, definition.Get("cull", 0)));
    return triangles;
}

Engine::MeshData ToMesh(const Faces& triangles) {
    Engine::MeshData mesh;
    for (const Face& triangle : triangles) {
        // Materials are compared by value, and each becomes a submesh at its first triangle, which
        // fixes the order.
        if (std::ranges::count(mesh.submeshes, *triangle.material, &Engine::Submesh::material) == 0) {
            AddSubmesh(mesh, triangles, *triangle.material);
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace Bake
