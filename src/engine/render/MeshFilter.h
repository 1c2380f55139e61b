#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Holds the mesh that its object's MeshRenderer draws.
///
/// Settings: `mesh`.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    void Configure(const Properties& settings) override;

    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Engine
