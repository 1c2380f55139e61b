/*
 * Gathers what one camera has to draw from the roster of mesh renderers. Collect empties the
 * lists, has Add split each renderer into submesh draws and at most one shadow caster, then sorts
 * so that what can share a call lies side by side. The lists hold bare pointers to meshes and
 * materials, which must outlive their use.
 */
#include "engine/render/passes/MeshQueue.h"

#include <algorithm>
#include <tuple>

#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Roster.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

// Holds what must be equal within one draw call. Colour, gloss, metallic and texture scale are
// left out because each instance carries its own. The ground layer comes first, so layer 1 sorts
// before layer 2 whatever their textures.
auto BatchKey(const MeshDraw& draw) {
    const Material& material = *draw.material;
    return std::tuple(material.groundLayer, draw.isBlended, material.texture ? material.texture->Serial() : 0,
                      material.unlit, material.receiveShadows, draw.mesh->Serial(), draw.submesh, draw.isMirrored);
}

bool IsDrawnBefore(const MeshDraw& left, const MeshDraw& right) {
    const auto order = BatchKey(left) <=> BatchKey(right);
    return order != 0 ? order < 0 : left.distance < right.distance;
}

}  // namespace

bool MeshDraw::BatchesWith(const MeshDraw& other) const {
    return BatchKey(*this) == BatchKey(other);
}

std::pair<uint32_t, bool> ShadowCaster::BatchKey() const {
    return {mesh->Serial(), isMirrored};
}

void MeshQueue::Collect(const View& view) {
    _solids.clear();
    _grounds.clear();
    _blended.clear();
    _casters.clear();
    for (const MeshRenderer* renderer : Roster<MeshRenderer>()) {
        const Mesh* mesh = renderer->GetMesh();
        if (mesh == nullptr || mesh->Data().indices.empty()) continue;
        if (view.camera.Sees(renderer->Object().GetLayer())) Add(*renderer, *mesh, view);
    }
    std::ranges::sort(_solids, IsDrawnBefore);
    std::ranges::sort(_grounds, IsDrawnBefore);
    std::ranges::sort(_casters, {}, &ShadowCaster::BatchKey);
}

void MeshQueue::Add(const MeshRenderer& renderer, const Mesh& mesh, const View& view) {
    const Mat4 world = renderer.Object().DrawnMatrix();
    const float volume = glm::determinant(glm::mat3(world));
    // A zero determinant means a flattened mesh, which is neither drawn nor casts; a negative one
    // means a mirrored mesh.
    if (volume == 0) return;
    const Bounds& box = mesh.Data().bounds;
    const Rect area = AreaOf(box, view.viewProjection * world);
    const bool isSeen = area.Overlaps(WHOLE_PICTURE);

    bool hasSolidPart = false;
    for (size_t submesh = 0; submesh < mesh.Data().submeshes.size(); ++submesh) {
        const Material& material = renderer.MaterialOf(submesh);
        const PropertyBlock block = renderer.GetPropertyBlock(static_cast<int>(submesh));
        const Color color = block.color.value_or(material.color);
        // A property block can make an opaque material blend: a block alpha of 0.5 replaces a
        // material alpha of 1.
        const bool isBlended = material.transparent || color.a < 1;
        const bool isGround = material.groundLayer > 0;
        // Worked out before the skip below, so that a caster out of view still counts.
        hasSolidPart = hasSolidPart || (!isBlended && !isGround);
        if (!isSeen || color.a <= 0) continue;

        const Vec4 surface{block.glossiness.value_or(material.glossiness), block.metallic.value_or(material.metallic),
                           material.textureScale};
        // Ground wins over blending: see-through ground keeps its place among the layers, and its
        // blend flag.
        std::vector<MeshDraw>& draws = isGround ? _grounds : (isBlended ? _blended : _solids);
        draws.push_back({.mesh = &mesh,
                         .submesh = submesh,
                         .material = &material,
                         .instance = {MeshInstance::RowsOf(world), color.ToVec4(), surface},
                         .area = area,
                         .isBlended = isBlended,
                         .isMirrored = volume < 0,
                         .sortingOrder = renderer.SortingOrder(),
                         .distance = view.SortDistance(world * Vec4{box.Center(), 1})});
    }
    if (hasSolidPart && renderer.CastsShadows()) _casters.push_back({&mesh, world, volume < 0});
}

}  // namespace Engine
