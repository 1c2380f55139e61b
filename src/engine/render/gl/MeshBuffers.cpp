/*
 * Holds a mesh in GL buffers and draws copies of it. The constructor records the layout of
 * vertices and instances in a vertex array, and cuts the submeshes into clusters with bounds. Each
 * draw then only refills the instance buffer. The element buffer binding is part of the vertex
 * array too, so whatever changes it must put it back.
 */
#include "engine/render/gl/MeshBuffers.h"

#include <glm/matrix.hpp>

#include "engine/assets/MeshData.h"

namespace Engine {
namespace {

// These must match the locations in SHADER_INPUTS. The instance's five vectors follow from 4: rows
// at 4 to 6, tint at 7, surface at 8.
enum Attribute : GLuint { POSITION, NORMAL, UV, COLOR, FIRST_OF_INSTANCE };

// A multiple of three, so that no cluster splits a triangle.
constexpr uint32_t CLUSTER_INDICES = 3 * 48;

std::vector<MeshBuffers::Cluster> FindClusters(const MeshData& data) {
    std::vector<MeshBuffers::Cluster> clusters;
    for (const Submesh& submesh : data.submeshes) {
        const uint32_t end = submesh.firstIndex + submesh.indexCount;
        // A submesh of 300 indices yields clusters of 144, 144 and 12; an empty one yields none,
        // so no index is read for it.
        for (uint32_t first = submesh.firstIndex; first < end; first += CLUSTER_INDICES) {
            const uint32_t count = std::min(CLUSTER_INDICES, end - first);
            const Vec3 start = data.vertices[data.indices[first]].position;
            Bounds box{start, start};
            for (const uint32_t index : std::span(data.indices).subspan(first, count)) {
                box = {glm::min(box.min, data.vertices[index].position),
                       glm::max(box.max, data.vertices[index].position)};
            }
            clusters.push_back({first, count, box});
        }
    }
    return clusters;
}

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

// glm stores columns, so the columns of the transpose are the rows. The fourth, 0 0 0 1 in an
// affine matrix, is dropped here and put back by Matrix.
std::array<Vec4, 3> MeshInstance::RowsOf(const Mat4& affine) {
    const Mat4 rows = glm::transpose(affine);
    return {rows[0], rows[1], rows[2]};
}

Mat4 MeshInstance::Matrix() const {
    return glm::transpose(Mat4{rows[0], rows[1], rows[2], Vec4{0, 0, 0, 1}});
}

MeshBuffers::MeshBuffers(const MeshData& data)
    : _indexType(data.vertices.size() <= UINT16_MAX ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT),
      _clusters(FindClusters(data)) {
    _array.Bind();
    _vertices.Upload(data.vertices, GL_STATIC_DRAW);
    Gl::SetAttribute(POSITION, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Gl::SetAttribute(NORMAL, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Gl::SetAttribute(UV, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    Gl::SetAttribute(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));

    // Still empty, but the attributes must refer to this buffer. Later uploads replace its
    // contents under the same name, so the layout holds.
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

void MeshBuffers::DrawIndices(std::span<const uint32_t> indices, const MeshInstance& instance) const {
    _array.Bind();
    _instances.Upload(std::span(&instance, 1));
    // These are 32-bit whatever the mesh's own index type, and binding them replaces the mesh's
    // indices in the vertex array.
    _passingIndices.Upload(indices);
    Gl::DrawTriangles(GL_UNSIGNED_INT, 0, indices.size());
    // Without this, the next Draw would read the passing indices.
    _indices.Bind();
}

}  // namespace Engine
