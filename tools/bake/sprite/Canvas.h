#pragma once

#include <memory>

#include <cairo.h>

#include "engine/assets/SpriteData.h"

namespace Bake {

/// A transparent picture to draw on with cairo. Its text is set in the game's fonts, whatever the machine has.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* Context() const { return _context.get(); }
    /// In pixels from the top left.
    void Draw(const Engine::SpriteData& sprite, Engine::Vec2 corner, float scale) const;
    Engine::SpriteData ToSprite() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

}  // namespace Bake
