/*
 * Draws one instanced quad for each rectangle that covers the dirty tiles, with a fixed vertex
 * stage and a fragment stage chosen by the caller.
 */
#include "engine/render/passes/TilePainter.h"

namespace Engine {
namespace {

// The two bits of the vertex number pick the corner: vertex 2 gives (0, 1), the upper left. A
// depth of 1 is the far plane.
constexpr std::string_view VERTEX_SOURCE = R"(
layout(location = 0) in vec4 rectangle;
out vec2 place;
void main() {
    place = rectangle.xy + rectangle.zw * vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(place * 2.0 - 1.0, 1.0, 1.0);
}
)";

}  // namespace

const std::string_view TilePainter::FILL = R"(
uniform vec4 color;
out vec4 result;
void main() { result = color; }
)";

TilePainter::TilePainter(std::string_view fragmentSource) : _program(VERTEX_SOURCE, fragmentSource) {
    // A vertex array remembers its element buffer, so it must be bound before the indices are
    // uploaded.
    _array.Bind();
    _indexBuffer.Upload(Gl::QUAD_INDICES, GL_STATIC_DRAW);
    _rectangleBuffer.Bind();
    Gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Rect), 0, 1);
}

const Gl::Program& TilePainter::Use() const {
    _program.Use();
    return _program;
}

void TilePainter::Draw(const DirtyTiles& tiles) {
    tiles.Cover(_rectangles);
    _program.Use();
    _array.Bind();
    _rectangleBuffer.Upload(_rectangles);
    Gl::DrawTriangles(GL_UNSIGNED_SHORT, 0, Gl::QUAD_INDICES.size(), _rectangles.size());
}

}  // namespace Engine
