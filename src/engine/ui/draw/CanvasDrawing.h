#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class CanvasBatch;
class ChangeTracker;

/// Draws the graphics and particles of a canvas that stands alone.
namespace CanvasDrawing {

/// Gathers all that the canvas shows into the batch, and notes each graphic with the tracker.
void Prepare(const Canvas& canvas, const Mat4& worldToScreen, CanvasBatch& batch, ChangeTracker& changes);
/// Whether one of its graphics hides all that was drawn before it.
bool CoversScreen(const Canvas& canvas);

}  // namespace CanvasDrawing
}  // namespace Engine
