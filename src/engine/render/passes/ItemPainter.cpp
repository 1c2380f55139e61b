/*
 * Draws meshes and blended items in the order given, leaving out meshes and quads that touch no
 * dirty tile. Meshes that follow one another and batch are gathered in _batch and drawn together,
 * with a shader picked by ShaderFor. Blended items go one by one: quads pile up in _quads, and are
 * flushed whenever something else has to be drawn over them.
 */
#include "engine/render/passes/ItemPainter.h"

#include <utility>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {

// The feature bits are also the index into _shaders, where each variant is built on first use and
// then kept. Unlit materials take no shadow bit, and neither does any material while the stage has
// no shadows.
const MeshShader& ItemPainter::ShaderFor(const MeshDraw& draw, const Stage& stage) {
    const Material& material = *draw.material;
    unsigned features = 0;
    if (material.texture) features |= MeshShader::TEXTURED;
    if (draw.isBlended) features |= MeshShader::BLENDED;
    if (material.unlit) {
        features |= MeshShader::UNLIT;
    } else if (material.receiveShadows && stage.shadows != nullptr) {
        features |= material.groundLayer > 0 ? MeshShader::GROUND_SHADOWED : MeshShader::SHADOWED;
    }
    std::optional<MeshShader>& shader = _shaders.at(features);
    return shader ? *shader : shader.emplace(features);
}

void ItemPainter::Draw(std::span<const MeshDraw> draws, const Stage& stage) {
    glEnable(GL_CULL_FACE);
    const MeshShader* shaderInUse = nullptr;
    while (!draws.empty()) {
        const MeshDraw& first = draws.front();
        // Draws outside the dirty tiles are passed over without ending the run. The reference to
        // the first stays valid, since only the span shrinks.
        for (; !draws.empty() && draws.front().BatchesWith(first); draws = draws.subspan(1)) {
            if (stage.dirty.Touches(draws.front().area)) _batch.Add(draws.front().instance);
        }
        // Nothing in the run needs drawing, so no shader is built or switched for it.
        if (_batch.IsEmpty()) continue;

        const MeshShader& shader = ShaderFor(first, stage);
        // Use is called only when the shader differs from the last run's; the null start makes the
        // first run call it.
        if (std::exchange(shaderInUse, &shader) != &shader) shader.Use(stage);
        if (first.material->texture) first.material->texture->GetTexture().Bind(MeshShader::TEXTURE_UNIT);
        Gl::Switch(GL_BLEND, first.isBlended);
        // Mirroring turns the winding of the triangles round, so without this switch culling would
        // drop the faces towards the viewer.
        glFrontFace(first.isMirrored ? GL_CCW : GL_CW);
        const Submesh& submesh = first.mesh->Data().submeshes[first.submesh];
        _batch.Draw(*first.mesh, submesh.firstIndex, submesh.indexCount, stage.view.viewProjection, stage.dirty);
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

void ItemPainter::Draw(std::span<const Blended> items, const Stage& stage) {
    const View& view = stage.view;
    for (const Blended& item : items) {
        if (const auto* quad = std::get_if<Quad>(&item)) {
            if (stage.dirty.Touches(view.AreaOf(*quad))) {
                (_quads ? *_quads : _quads.emplace()).Add(*quad, view.viewProjection);
            }
            continue;
        }
        // Quads gathered so far lie beneath this item and must reach the frame before it.
        if (_quads) _quads->Flush();
        if (const auto* mesh = std::get_if<const MeshDraw*>(&item)) {
            // A run of one, which leaves blending on again for the quads after it.
            Draw({*mesh, 1}, stage);
        } else {
            std::get<Drawable*>(item)->Draw({view.viewProjection, &view.camera, stage.region});
        }
    }
    // Quads at the end of the list have no later item to flush them.
    if (_quads) _quads->Flush();
}

}  // namespace Engine
