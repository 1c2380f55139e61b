#include "engine/render/gl/MeshBuffers.h"

#include <glm/matrix.hpp>

#include "engine/assets/MeshData.h"

namespace Engine {
namespace {

enum Attribute : GLuint { POSITION, NORMAL, UV, COLOR, FIRST_OF_INSTANCE };

}  // namespace

const std::string_view MeshBuffers::SHADER_INPUTS = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 surface;
)";

std::array<Vec4, 3> MeshInstance::RowsOf(const Mat4& affine) {
    const Mat4 rows = glm::transpose(affine);
    return {rows[0], rows[1], rows[2]};
}

MeshBuffers::MeshBuffers(const MeshData& data)
    : _indexType(data.vertices.size() <= UINT16_MAX ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT) {
    _array.Bind();
    _vertices.Upload(data.vertices, GL_STATIC_DRAW);
    Gl::SetAttribute(POSITION, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Gl::SetAttribute(NORMAL, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Gl::SetAttribute(UV, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    Gl::SetAttribute(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));

    _instances.Bind();
    for (GLuint part = 0; part < sizeof(MeshInstance) / sizeof(Vec4); ++part) {
        Gl::SetAttribute(FIRST_OF_INSTANCE + part, 4, GL_FLOAT, sizeof(MeshInstance), part * sizeof(Vec4), 1);
    }

    if (_indexType == GL_UNSIGNED_SHORT) {
        _indices.Upload(std::vector<uint16_t>(data.indices.begin(), data.indices.end()), GL_STATIC_DRAW);
    } else {
        _indices.Upload(data.indices, GL_STATIC_DRAW);
    }
}

void MeshBuffers::Draw(size_t firstIndex, size_t indexCount, std::span<const MeshInstance> instances) const {
    _array.Bind();
    _instances.Upload(instances);
    Gl::DrawTriangles(_indexType, firstIndex, indexCount, instances.size());
}

}  // namespace Engine
