#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/passes/BlendedQueue.h"
#include "engine/render/passes/MeshBatch.h"
#include "engine/render/passes/MeshShader.h"
#include "engine/render/passes/QuadPainter.h"

namespace Engine {

/// Turns sorted queues into draw calls, one for each run that batches. Depth is the caller's business. It leaves
/// blending on and culling off.
class ItemPainter {
public:
    void Draw(std::span<const MeshDraw> draws, const Stage& stage);
    void Draw(std::span<const Blended> items, const Stage& stage);

private:
    const MeshShader& ShaderFor(const MeshDraw& draw, const Stage& stage);

    std::array<std::optional<MeshShader>, MeshShader::VARIANTS> _shaders;
    MeshBatch _batch;
    std::optional<QuadPainter> _quads;
};

}  // namespace Engine
