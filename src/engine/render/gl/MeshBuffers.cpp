#include "engine/render/gl/MeshBuffers.h"

#include "engine/assets/MeshData.h"

namespace Engine {

MeshBuffers::MeshBuffers(const MeshData& data)
    : _indexType(data.vertices.size() <= UINT16_MAX ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT) {
    _array.Bind();
    _vertices.Upload(data.vertices, GL_STATIC_DRAW);
    Gl::SetAttribute(POSITION, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Gl::SetAttribute(NORMAL, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Gl::SetAttribute(UV, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    Gl::SetAttribute(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    if (_indexType == GL_UNSIGNED_SHORT) {
        _indices.Upload(std::vector<uint16_t>(data.indices.begin(), data.indices.end()), GL_STATIC_DRAW);
    } else {
        _indices.Upload(data.indices, GL_STATIC_DRAW);
    }
}

}  // namespace Engine
