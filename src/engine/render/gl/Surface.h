#pragma once

#include <optional>

#include <glm/ext/vector_int2.hpp>

#include "engine/render/gl/Gl.h"

namespace Engine {

/// A picture to draw into, off screen.
class Surface {
public:
    /// A stencil lets a picture be drawn again in scattered tiles in one pass.
    enum class Kind { WithStencil, AntialiasedWithDepth };

    Surface(glm::ivec2 size, Kind kind);

    glm::ivec2 Size() const { return _size; }
    Rect Whole() const { return {0, 0, static_cast<float>(_size.x), static_cast<float>(_size.y)}; }
    /// For drawing and reading; also sets the viewport.
    void Bind() const;
    /// Copies a rectangle of its pixels onto one of the bound framebuffer.
    void Copy(Rect source, Rect target) const;
    /// As the framebuffer that copies read from.
    void BindForReading() const { _framebuffer.Bind(GL_READ_FRAMEBUFFER); }

private:
    glm::ivec2 _size;
    Gl::Framebuffer _framebuffer;
    Gl::Renderbuffer _color;
    std::optional<Gl::Renderbuffer> _depthStencil;
};

}  // namespace Engine
