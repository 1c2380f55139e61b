#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/MeshData.h"
#include "engine/render/Material.h"

namespace Engine {

class MeshBuffers;

/// Triangles that never change, with a material of its own for each submesh. Front faces wind clockwise.
class Mesh : public Asset {
public:
    static constexpr std::string_view SUFFIX = ".mesh";

    explicit Mesh(const AssetSource& source);
    /// Textures that its materials name are left out.
    Mesh(std::string name, MeshData data);
    ~Mesh() override;

    /// A white mesh of one submesh. `uv` and `normals` may be empty; normals then point up. Throws for an index that
    /// names no vertex.
    static std::shared_ptr<Mesh> Create(std::span<const Vec3> vertices, std::span<const Vec2> uv,
                                        std::span<const Vec3> normals, std::span<const int> triangles);

    const MeshData& Data() const { return _data; }
    const std::vector<std::shared_ptr<Material>>& Materials() const { return _materials; }
    /// No two meshes of a run share a number, and later ones have higher numbers.
    uint32_t Serial() const { return _serial; }
    /// Needs a context.
    const MeshBuffers& Buffers() const;

private:
    MeshData _data;
    std::vector<std::shared_ptr<Material>> _materials;
    uint32_t _serial;
    mutable std::unique_ptr<MeshBuffers> _buffers;
};

}  // namespace Engine
