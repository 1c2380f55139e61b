/*
 * Builds an off-screen framebuffer out of renderbuffers, and copies from it to whichever
 * framebuffer is bound for drawing. Colour and stencil or depth share one sample count per kind, 0
 * or 4, since GL rejects a framebuffer whose renderbuffers differ in it.
 */
#include "engine/render/gl/Surface.h"

namespace Engine {
namespace {

constexpr int SAMPLES = 4;

}  // namespace

Surface::Surface(glm::ivec2 size, Kind kind)
    : _size(size), _color(GL_RGBA8, size.x, size.y, kind == Kind::WithStencil ? 0 : SAMPLES) {
    _framebuffer.Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color.Id());
    if (kind == Kind::WithStencil) {
        _depthStencil.emplace(GL_STENCIL_INDEX8, size.x, size.y, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil->Id());
        return;
    }
    _depthStencil.emplace(GL_DEPTH24_STENCIL8, size.x, size.y, SAMPLES);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil->Id());
}

void Surface::Bind() const {
    _framebuffer.Bind();
    glViewport(0, 0, _size.x, _size.y);
}

void Surface::Copy(Rect source, Rect target) const {
    // Fractions of a pixel are cut off here.
    const glm::ivec4 from(source.Min(), source.Max());
    const glm::ivec4 to(target.Min(), target.Max());
    // Replaces only the binding for reading, so the target stays bound for drawing.
    BindForReading();
    glBlitFramebuffer(from.x, from.y, from.z, from.w, to.x, to.y, to.z, to.w, GL_COLOR_BUFFER_BIT,
                      source.Size() == target.Size() ? GL_NEAREST : GL_LINEAR);
}

}  // namespace Engine
