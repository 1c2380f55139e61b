#pragma once

#include <optional>

#include <glm/ext/vector_int2.hpp>

#include "engine/render/gl/Gl.h"

namespace Engine {

/// A picture to draw into, off screen.
class Surface {
public:
    enum class Kind { Plain, AntialiasedWithDepth };

    Surface(glm::ivec2 size, Kind kind);

    glm::ivec2 Size() const { return _size; }
    /// For drawing and reading; also sets the viewport.
    void Bind() const;
    /// Onto a rectangle of the bound framebuffer.
    void CopyTo(Rect target) const;

private:
    glm::ivec2 _size;
    Gl::Framebuffer _framebuffer;
    Gl::Renderbuffer _color;
    std::optional<Gl::Renderbuffer> _depth;
};

}  // namespace Engine
