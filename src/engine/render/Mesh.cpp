/*
 * Builds a mesh from decoded data or from plain arrays and makes one material for each submesh, in
 * the same order, so that a slot number serves both lists. The data stays in memory, and the GL
 * buffers are made from it when they are first asked for.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

#include "engine/assets/Archive.h"
#include "engine/render/Serial.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/MeshBuffers.h"

namespace Engine {

// The other constructor has made the materials by the time this body runs, so only their textures
// are left to add.
Mesh::Mesh(const AssetSource& source) : Mesh(source.name, MeshData::Decode(source.bytes)) {
    for (size_t slot = 0; slot < _materials.size(); ++slot) {
        const std::string& texture = _data.submeshes[slot].material.texture;
        if (texture.empty()) continue;
        _materials[slot]->texture = source.archive->Load<Sprite>(texture);
        if (!_materials[slot]->texture) throw std::runtime_error("there is no texture " + texture);
    }
}

Mesh::Mesh(std::string name, MeshData data) : Asset(std::move(name)), _data(std::move(data)), _serial(NextSerial()) {
    // This reads the member, since the parameter has been moved from.
    for (const Submesh& submesh : _data.submeshes) {
        Material& material = *_materials.emplace_back(std::make_shared<Material>(submesh.material.name));
        material.color = submesh.material.color;
        material.glossiness = submesh.material.glossiness;
        material.metallic = submesh.material.metallic;
    }
}

// Defined here because destroying the buffers needs the full MeshBuffers, which the header only
// declares.
Mesh::~Mesh() = default;

std::shared_ptr<Mesh> Mesh::Create(std::span<const Vec3> vertices, std::span<const Vec2> uv,
                                   std::span<const Vec3> normals, std::span<const int> triangles) {
    MeshData data;
    for (size_t index = 0; index < vertices.size(); ++index) {
        // Normals and texture points may also run out early, and the remaining vertices then get
        // the defaults.
        data.vertices.push_back({.position = vertices[index],
                                 .normal = index < normals.size() ? normals[index] : UP,
                                 .uv = index < uv.size() ? uv[index] : Vec2{0}});
    }
    for (const int index : triangles) {
        if (index < 0 || index >= std::ssize(vertices)) throw std::out_of_range("a triangle names no vertex");
        data.indices.push_back(index);
    }
    data.submeshes.push_back({.indexCount = static_cast<uint32_t>(triangles.size())});
    data.RecalculateBounds();
    return std::make_shared<Mesh>("", std::move(data));
}

const MeshBuffers& Mesh::Buffers() const {
    // Lost buffers are replaced, so a reference from an earlier call may end here.
    if (!_buffers || _buffers->IsLost()) _buffers = std::make_unique<MeshBuffers>(_data);
    return *_buffers;
}

}  // namespace Engine
