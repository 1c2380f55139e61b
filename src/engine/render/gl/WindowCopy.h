#pragma once

#include <glm/ext/vector_int2.hpp>

#include "engine/render/gl/Surface.h"

namespace Engine {

/// The frame turned upside down, from which a window takes its picture.
///
/// A window system keeps its rows from the top down, and a picture drawn off screen keeps them from the bottom up, so
/// a copy of the frame to the window turns every row over. On the software renderer that runs a shader over every
/// pixel, 4 to 5 ms a frame at 540x960. Turned over once here, as far as the frame changed, the copy to the window is
/// one of plain memory, 0.2 ms, and in the window's order of colours when the driver has it. Where turning rows over
/// is free, this costs a copy of what changed.
class WindowCopy {
public:
    /// Brings a rectangle of it, in pixels, up to date from the frame; all of it when the frame's size changed.
    void Update(const Surface& frame, Rect changed);
    /// Copies all of it to a rectangle of its own size on the window's framebuffer, which is bound.
    void Show(Rect target) const;
    glm::ivec2 Size() const { return _size; }

private:
    void Allocate(glm::ivec2 size);

    glm::ivec2 _size{0};
    Gl::Framebuffer _framebuffer;
    Gl::Texture _color;
};

}  // namespace Engine
