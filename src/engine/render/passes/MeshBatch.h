#pragma once

#include <vector>

#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/passes/DirtyTiles.h"

namespace Engine {

class Mesh;

/// Copies of one run of a mesh's indices, of which only what touches the dirty tiles is drawn. A small run is
/// instanced. A large one, such as a whole side of scenery, is drawn a copy at a time and sifted cluster by cluster.
class MeshBatch {
public:
    /// `toClip` leads from the space that the instances' matrices lead to.
    void Draw(const Mesh& mesh, size_t firstIndex, size_t indexCount, const Mat4& toClip, const DirtyTiles& dirty);
    /// For the next Draw.
    void Add(const MeshInstance& instance) { _instances.push_back(instance); }
    bool IsEmpty() const { return _instances.empty(); }

private:
    std::vector<MeshInstance> _instances;
    std::vector<uint32_t> _sifted;
};

}  // namespace Engine
