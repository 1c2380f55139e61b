/*
 * Converts shapes from a graphic's local space into batch vertices: each position is projected to
 * screen pixels, and each colour is tinted and then premultiplied. The batch holds the current
 * sprite, so Use has to come before the shapes that it is meant for.
 */
#include "engine/ui/Painter.h"

#include <array>

#include "engine/ui/RectMath.h"
#include "engine/ui/draw/CanvasBatch.h"

namespace Engine {

Painter::Painter(CanvasBatch& batch, const Mat4& toScreen, Color inheritedTint, Color ownColor)
    : _batch(batch), _toScreen(toScreen), _inheritedTint(inheritedTint), _tint(inheritedTint * ownColor) {
    // The batch is shared, so each painter starts from plain colour rather than from a sprite that
    // was selected earlier.
    Use(nullptr);
}

void Painter::Use(const Sprite* sprite) {
    _batch.UseSprite(sprite);
}

Vec2 Painter::ToScreen(Vec2 localPoint) const {
    return RectMath::Project(_toScreen, localPoint);
}

void Painter::Quad(const Rect& area, const Rect& uv, Color color) {
    // The corners run lower left, upper left, upper right, lower right, which is the order around
    // the edge that the other overload needs.
    Quad(std::array{Vertex{area.Min(), uv.Min(), color}, Vertex{{area.x, area.YMax()}, {uv.x, uv.YMax()}, color},
                    Vertex{area.Max(), uv.Max(), color}, Vertex{{area.XMax(), area.y}, {uv.XMax(), uv.y}, color}});
}

void Painter::Quad(std::span<const Vertex, 4> corners) {
    std::array<CanvasBatch::Vertex, 4> onScreen;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        const Vertex& vertex = corners[corner];
        onScreen[corner] = {ToScreen(vertex.position), vertex.uv, CanvasBatch::Premultiplied(vertex.color * _tint)};
    }
    _batch.AddQuad(onScreen);
}

void Painter::Triangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    _batch.AddIndices(indices);
    for (const Vertex& vertex : vertices) {
        _batch.AddVertex({ToScreen(vertex.position), vertex.uv, CanvasBatch::Premultiplied(vertex.color * _tint)});
    }
}

}  // namespace Engine
