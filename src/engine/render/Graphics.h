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

/// Draws a frame of the screen's size, cameras first and overlays last, and keeps it. Only what changed since the last
/// frame is drawn again; returns whether anything did.
bool Draw();
/// Draws a frame and, when it changed, when the window or the target moved, or when `mustShow` is set because the
/// system lost what was on the window, copies it to the window's framebuffer: to a rectangle, in pixels from its bottom
/// left, with black around it. Returns whether it did so, and so whether there is a frame to present.
bool Draw(Rect target, glm::ivec2 windowSize, bool mustShow = false);
/// The last frame drawn, opaque.
SpriteData ReadPixels();
/// Waits until all drawing is done.
void Finish();
/// Of the last frame, its shadows and overlays included.
FrameStats Stats();

}  // namespace Engine::Graphics
