#include "engine/render/gl/WindowCopy.h"

#include <GLES2/gl2ext.h>

namespace Engine {
namespace {

/// Whether a picture may keep its colours blue first, as the windows of the desktop do.
bool HasWindowOrder() {
    static const bool hasIt = Gl::HasExtension("GL_EXT_texture_format_BGRA8888");
    return hasIt;
}

void AllocateBound(GLenum order, glm::ivec2 size) {
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(order), size.x, size.y, 0, order, GL_UNSIGNED_BYTE, nullptr);
}

}  // namespace

void WindowCopy::Update(const Surface& frame, Rect changed) {
    if (frame.Size() != _size) {
        Allocate(frame.Size());
        changed = frame.Whole();
    }
    const glm::ivec4 from(changed.Min(), changed.Max());
    frame.BindForReading();
    _framebuffer.Bind(GL_DRAW_FRAMEBUFFER);
    glBlitFramebuffer(from.x, from.y, from.z, from.w, from.x, _size.y - from.y, from.z, _size.y - from.w,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void WindowCopy::Show(Rect target) const {
    const glm::ivec4 to(target.Min(), target.Max());
    _framebuffer.Bind(GL_READ_FRAMEBUFFER);
    glBlitFramebuffer(0, _size.y, _size.x, 0, to.x, to.y, to.z, to.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void WindowCopy::Allocate(glm::ivec2 size) {
    _size = size;
    _color.Bind();
    AllocateBound(HasWindowOrder() ? GL_BGRA_EXT : GL_RGBA, size);
    Gl::SetSampling(GL_NEAREST, GL_CLAMP_TO_EDGE);
    _framebuffer.Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Id(), 0);
    // A driver may offer the order for pictures to sample but not to draw into.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) AllocateBound(GL_RGBA, size);
}

}  // namespace Engine
