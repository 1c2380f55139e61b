/*
 * Collects quads in memory and draws each run that shares a sprite with one call. Add flushes when
 * the sprite changes or the buffer is full; the caller must flush the last run. The sprite is kept
 * as a bare pointer and read in Flush, so it must live until then.
 */
#include "engine/render/passes/QuadPainter.h"

#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr std::array<Vec2, 4> CORNERS{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
// Keeps the highest index at 8191, which fits the 16 bits of an index.
constexpr size_t MAX_VERTICES = 2048 * CORNERS.size();

constexpr std::string_view VERTEX_SOURCE = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texturePoint;
flat out vec4 tint;
void main() {
    gl_Position = viewProjection * position;
    texturePoint = uv;
    tint = color;
}
)";

constexpr std::string_view FRAGMENT_SOURCE = R"(
uniform sampler2D picture;
in vec2 texturePoint;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(picture, texturePoint) * tint; }
)";

}  // namespace

QuadPainter::QuadPainter() : _program(VERTEX_SOURCE, FRAGMENT_SOURCE) {
    std::vector<uint16_t> indices;
    for (size_t first = 0; first < MAX_VERTICES; first += CORNERS.size()) {
        for (const uint16_t corner : Gl::QUAD_INDICES) {
            indices.push_back(first + corner);
        }
    }
    // The vertex array records the index buffer and attributes set while it is bound, so Flush
    // need not set them again.
    _array.Bind();
    _indexBuffer.Upload(indices, GL_STATIC_DRAW);
    _vertexBuffer.Bind();
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
}

void QuadPainter::Add(const Quad& quad, const Mat4& viewProjection) {
    if (quad.color.a <= 0) return;
    if (quad.sprite != _sprite || _vertices.size() == MAX_VERTICES) Flush();
    _sprite = quad.sprite;
    _viewProjection = viewProjection;
    // Colour is premultiplied, and alpha 0 lets premultiplied blending add without dimming what is
    // behind. White at 0.5 becomes 0.5 in all four channels, or has alpha 0 if additive.
    const Vec4 color{Vec3{quad.color.ToVec4()} * quad.color.a, quad.isAdditive ? 0 : quad.color.a};
    for (const Vec2 uv : CORNERS) {
        // Maps 0 to 1 onto -1 to 1, so right and up are half the quad's sides.
        _vertices.push_back({quad.center + quad.right * (2 * uv.x - 1) + quad.up * (2 * uv.y - 1), uv, color});
    }
}

void QuadPainter::Flush() {
    if (_vertices.empty()) return;
    _program.Use();
    _program.Set("viewProjection", _viewProjection);
    (_sprite != nullptr ? _sprite->GetTexture() : Texture::White()).Bind();
    _array.Bind();
    _vertexBuffer.Upload(_vertices);
    Gl::DrawTriangles(GL_UNSIGNED_SHORT, 0, _vertices.size() / CORNERS.size() * Gl::QUAD_INDICES.size());
    _vertices.clear();
}

}  // namespace Engine
