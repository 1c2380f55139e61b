#pragma once

#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/gl/Gl.h"

namespace Engine {

/// Draws quads in the order given, with one draw call for each run that shares a sprite.
class QuadPainter {
public:
    QuadPainter();

    void Add(const Quad& quad, const Mat4& viewProjection);
    /// Draws what has been added. Call it before anything else draws.
    void Flush();

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    Gl::Program _program;
    Gl::VertexArray _array;
    Gl::Buffer _vertexBuffer{GL_ARRAY_BUFFER};
    Gl::Buffer _indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    Mat4 _viewProjection{1};
    std::vector<Vertex> _vertices;
    const Sprite* _sprite = nullptr;
};

}  // namespace Engine
