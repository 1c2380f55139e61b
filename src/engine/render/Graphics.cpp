/*
 * Paints each frame into a surface that is kept, and copies it to the window only when something
 * calls for it. The painter and the window copy live from Start to Shutdown, and painting or
 * reading outside that span throws. The windowed Draw runs the plain one first, which also renews
 * the statistics, and then decides whether the window needs the result.
 */
#include "engine/render/Graphics.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/device/Screen.h"
#include "engine/render/gl/WindowCopy.h"
#include "engine/render/passes/FramePainter.h"

namespace Engine::Graphics {
namespace {

std::unique_ptr<FramePainter> s_painter;
std::optional<WindowCopy> s_windowCopy;
FrameStats s_stats;
/// Where the last frame shown went.
Rect s_shownTarget;
glm::ivec2 s_shownWindow{0};

/// Blackens the window around the target, and nothing else.
void ClearBars(Rect target, glm::ivec2 windowSize) {
    const auto clear = [](float x, float y, float width, float height) {
        // A target that reaches an edge leaves no bar there. One that reaches past it would give a
        // negative size, which glScissor rejects.
        if (width <= 0 || height <= 0) return;
        glScissor(static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(width),
                  static_cast<GLsizei>(height));
        Gl::ClearColor(Vec3{0});
    };
    const Vec2 window = windowSize;
    glEnable(GL_SCISSOR_TEST);
    // The side bars take the full height, the other two only the width between them. In a window
    // of 800 by 600 with a target of 800 by 450 at (0, 75), only two strips 75 high are cleared.
    clear(0, 0, target.x, window.y);
    clear(target.XMax(), 0, window.x - target.XMax(), window.y);
    clear(target.x, 0, target.width, target.y);
    clear(target.x, target.YMax(), target.width, window.y - target.YMax());
    // Left on, it would confine later drawing to the last bar.
    glDisable(GL_SCISSOR_TEST);
}

FramePainter& Painter() {
    if (!s_painter) throw std::logic_error("graphics have not been started");
    return *s_painter;
}

}  // namespace

void Start() {
    s_painter = std::make_unique<FramePainter>();
    s_windowCopy.emplace();
    // A window of any real size differs from this, so the first one counts as moved.
    s_shownWindow = {0, 0};
    glDisable(GL_DITHER);
}

void Shutdown() {
    s_painter.reset();
    s_windowCopy.reset();
    Gl::EndContext();
}

bool Draw() {
    const bool changed = Painter().Draw({Screen::Width(), Screen::Height()});
    const Gl::Tally tally = Gl::TakeTally();
    s_stats = {tally.drawCalls, tally.triangles};
    return changed;
}

bool Draw(Rect target, glm::ivec2 windowSize, bool mustShow) {
    const bool changed = Draw();
    const bool moved =
        target != std::exchange(s_shownTarget, target) || windowSize != std::exchange(s_shownWindow, windowSize);
    if (!changed && !moved && !mustShow) return false;
    const Surface& frame = *Painter().Frame();
    const bool isScaled = target.Size() != frame.Whole().Size();
    if (!isScaled) {
        const Rect drawn = Painter().TakeDrawnArea();
        // A window copy of another size is renewed even when nothing was drawn.
        if (drawn.width > 0 || s_windowCopy->Size() != frame.Size()) s_windowCopy->Update(frame, drawn);
    }
    // What a window showed is gone once it has been presented, so all of it is drawn again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearBars(target, windowSize);
    if (isScaled) {
        frame.Copy(frame.Whole(), target);
    } else {
        s_windowCopy->Show(target);
    }
    return true;
}

SpriteData ReadPixels() {
    const Surface* frame = Painter().Frame();
    if (frame == nullptr) return {};
    SpriteData picture{.width = frame->Size().x, .height = frame->Size().y};
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height * SpriteData::CHANNELS);
    frame->Bind();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL hands over the bottom row first, while a picture starts with its top row.
    Gl::FlipRows(picture.pixels, picture.width);
    return picture;
}

void Finish() {
    glFinish();
}

FrameStats Stats() {
    return s_stats;
}

}  // namespace Engine::Graphics
