#pragma once

#include "engine/assets/SpriteData.h"
#include "engine/core/Math.h"

/// Draws the scene. Everything here needs a current OpenGL ES 3.0 context; the window needs no depth or samples.
namespace Engine::Graphics {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Cheap: shaders and buffers are made when they are first needed.
void Start();
/// Call it while the context is still current.
void Shutdown();

/// Draws a frame of the screen's size, cameras first and overlays last, and keeps it.
void Draw();
/// Draws a frame and copies it to a rectangle of the window, in pixels from its bottom left, with black around it.
void Draw(Rect target);
/// The last frame drawn, opaque.
SpriteData ReadPixels();
/// Waits until all drawing is done.
void Finish();
/// Of the last frame, its shadows and overlays included.
FrameStats Stats();

}  // namespace Engine::Graphics
