/*
 * Opens the window, gives it an OpenGL ES context and converts between window units, framebuffer
 * pixels and screen pixels. The constructor brings up video, window, context and graphics in that
 * order, and the destructor takes them down in reverse. The aspect is fixed at construction; after
 * a resize Viewport fits a rectangle of that shape into the new framebuffer, and both pointer
 * conversions go through it.
 */
#include "engine/device/Window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/assets/SpriteData.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

constexpr glm::ivec2 USUAL_SIZE{540, 960};
constexpr int SMALLEST_HEIGHT = 320;
/// Leaves room for the title bar.
constexpr float SHARE_OF_DISPLAY = 0.9F;
constexpr int BYTES_PER_PIXEL = 4;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

void StartVideo(bool isOffscreen) {
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The game tells mouse and fingers apart itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by hint or environment was asked for and is accepted, which also covers the
    // offscreen option above.
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw std::runtime_error("there is no display to open a window on");
    }
    SDL_StopTextInput();
}

glm::ivec2 SizeForDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return USUAL_SIZE;
    const int height = std::max(static_cast<int>(usable.h * SHARE_OF_DISPLAY), SMALLEST_HEIGHT);
    // Multiplies before dividing, since 540 / 960 is 0 in integers: a usable height of 1000 gives
    // 900, and a width of 506.
    return {height * USUAL_SIZE.x / USUAL_SIZE.y, height};
}

}  // namespace

Window::Window(const Options& options) : _window(nullptr, &SDL_DestroyWindow) {
    StartVideo(options.isOffscreen);
    const glm::ivec2 size = options.size ? *options.size : SizeForDisplay();
    _aspect = static_cast<float>(size.x) / static_cast<float>(size.y);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context = SDL_GL_CreateContext(_window.get());
    if (_context == nullptr) Fail("OpenGL ES 3.0 is not available");

    SDL_SetWindowMinimumSize(_window.get(), std::min(size.x, static_cast<int>(SMALLEST_HEIGHT * _aspect)),
                             std::min(size.y, SMALLEST_HEIGHT));
    SDL_GL_SetSwapInterval(1);
    Graphics::Start();
}

Window::~Window() {
    Graphics::Shutdown();
    SDL_GL_DeleteContext(_context);
    // Done by hand because the member would otherwise be destroyed after the body, when video has
    // already been shut down.
    _window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const SpriteData& icon) {
    // The surface borrows the icon's pixels, and SDL makes its own copy for the window, so the
    // surface can be freed at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width, icon.height,
                                           BYTES_PER_PIXEL * 8, icon.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // A least size of 1 keeps ToWindow from dividing by zero; Size does the same for ToScreen.
    return glm::max(size, 1);
}

Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Rect Window::Viewport() const {
    const Vec2 pixels = PixelSize();
    // Of the two candidates, full height and full width, the minimum picks the one that fits: at
    // 9:16 a framebuffer of 1000 by 960 gives 540 by 960, with its corner at 230, 0.
    const Vec2 size = glm::max(glm::round(glm::min(pixels, Vec2{pixels.y * _aspect, pixels.x / _aspect})), 1.0F);
    const Vec2 corner = glm::floor((pixels - size) / 2.0F);
    return {corner.x, corner.y, size.x, size.y};
}

// Flips y, because window points count from the top, scales to pixels, then subtracts the corner.
// At 9:16, with a window of 500 by 480 and a framebuffer of 1000 by 960, the point 250, 120
// becomes 270, 720. Points in the bars beside the screen come out negative or beyond its size.
Vec2 Window::ToScreen(Vec2 windowPoint) const {
    const Vec2 fromBottom{windowPoint.x, Size().y - windowPoint.y};
    return fromBottom * Vec2{PixelSize()} / Size() - Viewport().Min();
}

Vec2 Window::ToWindow(Vec2 screenPoint) const {
    const Vec2 fromBottom = (screenPoint + Viewport().Min()) * Size() / Vec2{PixelSize()};
    return {fromBottom.x, Size().y - fromBottom.y};
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace Engine
