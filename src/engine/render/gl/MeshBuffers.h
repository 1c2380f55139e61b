#pragma once

#include "engine/render/gl/Gl.h"

namespace Engine {

struct MeshData;

/// A mesh as GL holds it.
class MeshBuffers {
public:
    enum Attribute : GLuint { POSITION, NORMAL, UV, COLOR, FIRST_FREE };

    explicit MeshBuffers(const MeshData& data);

    bool IsLost() const { return _array.IsLost(); }
    void Bind() const { _array.Bind(); }
    GLenum IndexType() const { return _indexType; }

private:
    Gl::VertexArray _array;
    Gl::Buffer _vertices{GL_ARRAY_BUFFER};
    Gl::Buffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    GLenum _indexType;
};

}  // namespace Engine
