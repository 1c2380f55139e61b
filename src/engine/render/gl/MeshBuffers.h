#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/gl/Gl.h"

namespace Engine {

struct MeshData;

/// What differs between the copies of a mesh in one draw call.
struct MeshInstance {
    static std::array<Vec4, 3> RowsOf(const Mat4& affine);
    Mat4 Matrix() const;

    std::array<Vec4, 3> rows;  ///< Of its matrix.
    Vec4 color{1};
    Vec4 surface{0};  ///< Glossiness, metallic and the texture's scale.
};

/// A mesh as GL holds it.
class MeshBuffers {
public:
    /// A short run of one submesh's triangles. Models are built shape by shape, so they tend to lie together.
    struct Cluster {
        uint32_t firstIndex;
        uint32_t indexCount;
        Bounds bounds;
    };

    /// Declares what a vertex shader is fed.
    static const std::string_view SHADER_INPUTS;

    explicit MeshBuffers(const MeshData& data);

    bool IsLost() const { return _array.IsLost(); }
    void Draw(size_t firstIndex, size_t indexCount, std::span<const MeshInstance> instances) const;
    /// Draws these triangles in place of the mesh's own.
    void DrawIndices(std::span<const uint32_t> indices, const MeshInstance& instance) const;
    std::span<const Cluster> Clusters() const { return _clusters; }

private:
    Gl::VertexArray _array;
    Gl::Buffer _vertices{GL_ARRAY_BUFFER};
    Gl::Buffer _instances{GL_ARRAY_BUFFER};
    Gl::Buffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    Gl::Buffer _passingIndices{GL_ELEMENT_ARRAY_BUFFER};
    GLenum _indexType;
    std::vector<Cluster> _clusters;
};

}  // namespace Engine
