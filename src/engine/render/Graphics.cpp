#include "engine/render/Graphics.h"

#include <memory>
#include <stdexcept>

#include "engine/device/Screen.h"
#include "engine/render/passes/FramePainter.h"

namespace Engine::Graphics {
namespace {

std::unique_ptr<FramePainter> s_painter;
FrameStats s_stats;

FramePainter& Painter() {
    if (!s_painter) throw std::logic_error("graphics have not been started");
    return *s_painter;
}

}  // namespace

void Start() {
    s_painter = std::make_unique<FramePainter>();
    glDisable(GL_DITHER);
}

void Shutdown() {
    s_painter.reset();
    Gl::EndContext();
}

void Draw() {
    Painter().Draw({Screen::Width(), Screen::Height()});
    const Gl::Tally tally = Gl::TakeTally();
    s_stats = {tally.drawCalls, tally.triangles};
}

void Draw(Rect target) {
    Draw();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Gl::ClearColor(Vec3{0});
    const Surface& frame = *Painter().Frame();
    frame.Copy(frame.Whole(), target);
}

SpriteData ReadPixels() {
    const Surface* frame = Painter().Frame();
    if (frame == nullptr) return {};
    SpriteData picture{.width = frame->Size().x, .height = frame->Size().y};
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height * SpriteData::CHANNELS);
    frame->Bind();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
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
