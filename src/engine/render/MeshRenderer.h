#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws the mesh of its object's MeshFilter, one submesh a slot. A slot without a material takes the mesh's own.
///
/// Settings: `materials` (a name or a list), `castShadows` (true), `sortingOrder` (0).
class MeshRenderer : public Renderer {
public:
    /// Null without a filter or a mesh.
    const Mesh* GetMesh() const;
    /// What a submesh of its mesh is drawn with.
    const Material& MaterialOf(size_t submesh) const;

    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts) { _castsShadows = casts; }

private:
    void Configure(const Properties& settings) override;
    void OnEnable() override;
    void OnDisable() override;
    const Materials& DefaultMaterials() const override;

    mutable Ref<MeshFilter> _filter;
    bool _castsShadows = true;
};

}  // namespace Engine
