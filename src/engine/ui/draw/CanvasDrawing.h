#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Canvas;

/// Draws the graphics and particles of a canvas that stands alone.
namespace CanvasDrawing {

/// Needs a GL context.
void Draw(const Canvas& canvas, const Mat4& worldToScreen);
/// Whether one of its graphics hides all that was drawn before it.
bool CoversScreen(const Canvas& canvas);

}  // namespace CanvasDrawing
}  // namespace Engine
