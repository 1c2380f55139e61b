#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/passes/View.h"

namespace Engine {

class Material;
class Mesh;
class MeshRenderer;

/// One submesh of one renderer.
struct MeshDraw {
    const Mesh* mesh;
    size_t submesh;
    const Material* material;
    MeshInstance instance;
    Rect area;
    bool isBlended;
    /// A mirror image winds the other way.
    bool isMirrored;
    int sortingOrder;
    float distance;

    /// Whether one draw call can take both.
    bool BatchesWith(const MeshDraw& other) const;
};

struct ShadowCaster {
    const Mesh* mesh;
    Mat4 world;
    bool isMirrored;

    std::pair<uint32_t, bool> BatchKey() const;
};

/// The meshes of one camera's picture, sorted for drawing. It keeps its memory from frame to frame.
class MeshQueue {
public:
    void Collect(const View& view);

    bool IsEmpty() const { return _solids.empty() && _grounds.empty() && _blended.empty(); }
    /// In batches, each from front to back.
    std::span<const MeshDraw> Solids() const { return _solids; }
    /// From the lowest layer up.
    std::span<const MeshDraw> Grounds() const { return _grounds; }
    /// In no order.
    std::span<const MeshDraw> Blended() const { return _blended; }
    /// In batches. What is out of sight may still throw a shadow into it, so they are not culled.
    std::span<const ShadowCaster> Casters() const { return _casters; }

private:
    void Add(const MeshRenderer& renderer, const Mesh& mesh, const View& view);

    std::vector<MeshDraw> _solids;
    std::vector<MeshDraw> _grounds;
    std::vector<MeshDraw> _blended;
    std::vector<ShadowCaster> _casters;
};

}  // namespace Engine
