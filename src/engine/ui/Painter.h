#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Color.h"

namespace Engine {

class CanvasBatch;
class Sprite;

/// What a graphic draws with: shapes in its own space, tinted and carried to the screen.
///
///     void Badge::Paint(Painter& painter) {
///         painter.Use(_sprite.get());
///         painter.Quad(GetRectTransform().GetRect());
///     }
class Painter {
public:
    struct Vertex {
        Vec2 position{0};
        Vec2 uv{0};  ///< From (0, 0) at the sprite's lower left to (1, 1) at its upper right.
        Color color;
    };

    static constexpr Rect WHOLE_SPRITE{0, 0, 1, 1};

    /// `toScreen` takes local points to screen pixels, after the division by w.
    Painter(CanvasBatch& batch, const Mat4& toScreen, Color inheritedTint, Color ownColor);

    /// The picture for the shapes that follow; null for plain colour.
    void Use(const Sprite* sprite);
    void Quad(const Rect& area, const Rect& uv = WHOLE_SPRITE, Color color = {});
    /// Four corners in order around the edge.
    void Quad(std::span<const Vertex, 4> corners);
    /// Three indices a triangle, in either winding.
    void Triangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices);

    // For graphics that work in screen pixels.
    Vec2 ToScreen(Vec2 localPoint) const;
    /// From the groups and controls above, without the graphic's own colour.
    Color InheritedTint() const { return _inheritedTint; }
    CanvasBatch& Batch() const { return _batch; }

private:
    CanvasBatch& _batch;
    Mat4 _toScreen;
    Color _inheritedTint;
    Color _tint;
};

}  // namespace Engine
