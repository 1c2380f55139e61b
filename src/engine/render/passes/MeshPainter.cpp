/*
 * Turns a list of mesh draws into one draw call for each run of neighbours that batch. Draw
 * gathers a run's instances, has ShaderFor pick the program from the run's first draw, then sets
 * texture, blending and winding. Lists sorted by batch beforehand give the longest runs and the
 * fewest changes of program.
 */
#include "engine/render/passes/MeshPainter.h"

#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace Engine {

const MeshShader& MeshPainter::ShaderFor(const MeshDraw& draw, const Stage& stage) {
    const Material& material = *draw.material;
    unsigned features = 0;
    if (material.texture) features |= MeshShader::TEXTURED;
    if (draw.isBlended) features |= MeshShader::BLENDED;
    if (material.unlit) {
        features |= MeshShader::UNLIT;
    } else if (material.receiveShadows && stage.shadows != nullptr) {
        features |= material.groundLayer > 0 ? MeshShader::GROUND_SHADOWED : MeshShader::SHADOWED;
    }
    // Variants are built on first need and keep their address in the array, so Draw can tell a
    // change of program by comparing pointers.
    std::optional<MeshShader>& shader = _shaders.at(features);
    return shader ? *shader : shader.emplace(features);
}

void MeshPainter::Draw(std::span<const MeshDraw> draws, const Stage& stage) {
    glEnable(GL_CULL_FACE);
    const MeshShader* shaderInUse = nullptr;
    // The first draw batches with itself, so each round takes at least one and the loop ends.
    for (; !draws.empty(); draws = draws.subspan(_instances.size())) {
        const MeshDraw& first = draws.front();
        _instances.clear();
        for (const MeshDraw& draw : draws) {
            if (!draw.BatchesWith(first)) break;
            _instances.push_back(draw.instance);
        }

        const MeshShader& shader = ShaderFor(first, stage);
        if (std::exchange(shaderInUse, &shader) != &shader) shader.Use(stage);
        if (first.material->texture) first.material->texture->GetTexture().Bind(MeshShader::TEXTURE_UNIT);
        Gl::Switch(GL_BLEND, first.isBlended);
        glFrontFace(first.isMirrored ? GL_CCW : GL_CW);
        const Submesh& submesh = first.mesh->Data().submeshes[first.submesh];
        first.mesh->Buffers().Draw(submesh.firstIndex, submesh.indexCount, _instances);
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

}  // namespace Engine
