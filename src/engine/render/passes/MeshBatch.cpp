#include "engine/render/passes/MeshBatch.h"

#include "engine/render/Mesh.h"

namespace Engine {
namespace {

/// More than a car has, so that cars are always instanced.
constexpr size_t MIN_SIFTED_INDICES = size_t{3} * 1000;
/// Beyond this many copies, the draw calls would cost more than sifting saves.
constexpr size_t MAX_SIFTED_COPIES = 2;

}  // namespace

void MeshBatch::Draw(const Mesh& mesh, size_t firstIndex, size_t indexCount, const Mat4& toClip,
                     const DirtyTiles& dirty) {
    const MeshBuffers& buffers = mesh.Buffers();
    if (indexCount < MIN_SIFTED_INDICES || _instances.size() > MAX_SIFTED_COPIES) {
        buffers.Draw(firstIndex, indexCount, _instances);
        _instances.clear();
        return;
    }

    for (const MeshInstance& instance : _instances) {
        const Mat4 meshToClip = toClip * instance.Matrix();
        _sifted.clear();
        for (const MeshBuffers::Cluster& cluster : buffers.Clusters()) {
            if (cluster.firstIndex < firstIndex || cluster.firstIndex >= firstIndex + indexCount) continue;
            if (!dirty.Touches(AreaOf(cluster.bounds, meshToClip))) continue;
            const auto first = mesh.Data().indices.begin() + cluster.firstIndex;
            _sifted.insert(_sifted.end(), first, first + cluster.indexCount);
        }
        if (!_sifted.empty()) buffers.DrawIndices(_sifted, instance);
    }
    _instances.clear();
}

}  // namespace Engine
