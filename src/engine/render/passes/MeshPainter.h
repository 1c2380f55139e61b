#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/passes/MeshQueue.h"
#include "engine/render/passes/MeshShader.h"

namespace Engine {

/// Turns a list of submeshes into draw calls, one for each run that batches. Depth is the caller's business.
class MeshPainter {
public:
    /// Leaves blending on and culling off.
    void Draw(std::span<const MeshDraw> draws, const Stage& stage);

private:
    const MeshShader& ShaderFor(const MeshDraw& draw, const Stage& stage);

    std::array<std::optional<MeshShader>, MeshShader::VARIANTS> _shaders;
    std::vector<MeshInstance> _instances;
};

}  // namespace Engine
