#pragma once

#include <string_view>
#include <vector>

#include "engine/render/gl/Gl.h"
#include "engine/render/passes/DirtyTiles.h"

namespace Engine {

/// Runs a fragment shader over the dirty tiles of a picture, at the far plane.
class TilePainter {
public:
    /// Writes the uniform `color`.
    static const std::string_view FILL;

    /// The shader may read `in vec2 place`, from 0 to 1 across the picture.
    explicit TilePainter(std::string_view fragmentSource);

    /// Puts the program in use, so that its uniforms can be set.
    const Gl::Program& Use() const;
    void Draw(const DirtyTiles& tiles);

private:
    Gl::Program _program;
    Gl::VertexArray _array;
    Gl::Buffer _rectangleBuffer{GL_ARRAY_BUFFER};
    Gl::Buffer _indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<Rect> _rectangles;
};

}  // namespace Engine
