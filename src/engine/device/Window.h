#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/ext/vector_int2.hpp>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Engine {

struct SpriteData;

/// The window with its OpenGL ES 3.0 context. The phone's screen is the largest rectangle of its shape that fits
/// inside.
class Window {
public:
    struct Options {
        std::string title;
        /// Also fixes the screen's shape. By default it is 9:16, sized to fit the display.
        std::optional<glm::ivec2> size;
        /// Needs no display, and shows nothing.
        bool isOffscreen = false;
    };

    /// Throws `std::runtime_error`, worded for the player, when there is no display or no GL.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const SpriteData& icon);
    /// The size of the window's framebuffer.
    glm::ivec2 PixelSize() const;
    /// Where the screen lies in the framebuffer, in pixels from its bottom left.
    Rect Viewport() const;
    /// From the units in which the system reports the pointer to screen pixels, and back.
    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 screenPoint) const;
    Vec2 Size() const;
    bool IsMinimized() const;
    void Present();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    void* _context = nullptr;
    float _aspect;
};

}  // namespace Engine
