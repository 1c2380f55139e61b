/*
 * Gathers triangles in pixels and draws them with OpenGL, one call for each run of equal state.
 * The Use methods choose the fill and texture, and the Add methods append geometry under the state
 * of that moment, opening a new run when it differs from the last. BeginPart and EndPart enclose a
 * stretch of additions and sum it up as a hash and an area. Draw then renders just the runs that
 * touch a region, through GL objects that all batches share.
 */
#include "engine/ui/draw/CanvasBatch.h"

#include <bit>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/device/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/RectMath.h"

namespace Engine {

namespace {

// Positions are pixels from the lower left. With pixelSize at 2 / screen size, x = 250 on a screen
// 1000 wide becomes 250 * 0.002 - 1 = -0.5 in clip space.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform vec2 pixelSize;
out vec4 color;
#if FILL != 0
out vec2 uv;
#endif
#if HOLE
uniform vec2 holeCenter;
out vec2 fromHole;
#endif
void main() {
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
    color = inColor;
#if FILL != 0
    uv = inUv;
#endif
#if HOLE
    fromHole = position - holeCenter;
#endif
})";

// Glyph sheets carry their coverage in the red channel. The hole's edge is one pixel soft: for a
// radius of 10, the factor is 0 at a distance of 9.5, 0.5 at 10 and 1 at 10.5. It scales all four
// channels, as the colors are premultiplied.
constexpr std::string_view FRAGMENT_SHADER = R"(
in vec4 color;
#if FILL != 0
uniform sampler2D picture;
in vec2 uv;
#endif
#if HOLE
uniform float holeRadius;
in vec2 fromHole;
#endif
out vec4 result;
void main() {
#if FILL == 0
    result = color;
#elif FILL == 1
    result = texture(picture, uv) * color;
#else
    result = texture(picture, uv).r * color;
#endif
#if HOLE
    result *= clamp(length(fromHole) - holeRadius + 0.5, 0.0, 1.0);
#endif
})";

constexpr size_t FILL_COUNT = 3;
// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must go around
// the quad in order.
constexpr std::array<uint16_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

struct Shader {
    Shader(int fill, bool hasHole)
        : program(VERTEX_SHADER, FRAGMENT_SHADER, fmt::format("#define FILL {}\n#define HOLE {:d}", fill, hasHole)) {}

    // Must stay above the locations, whose initializers query it.
    Gl::Program program;
    GLint pixelSize = program.Uniform("pixelSize");
    GLint holeCenter = program.Uniform("holeCenter");
    GLint holeRadius = program.Uniform("holeRadius");
};

/// GL leaves a texture's full size aside from the root of two texels to a pixel on.
constexpr float HALF_DETAIL_TEXELS_PER_PIXEL = 1.5F;

// Compares texels with pixels along the two edges that meet at corner 0. An edge of 150 texels
// over 100 pixels reaches 1.5 and gives Half; 140 texels would give Full. One such edge is enough.
Texture::Detail DetailFor(const Texture& texture, const std::array<CanvasBatch::Vertex, 4>& corners) {
    const auto isShrunkTowards = [&](const CanvasBatch::Vertex& corner) {
        const float texels = glm::length((corner.uv - corners[0].uv) * Vec2(texture.Width(), texture.Height()));
        return texels >= glm::distance(corner.position, corners[0].position) * HALF_DETAIL_TEXELS_PER_PIXEL;
    };
    return isShrunkTowards(corners[1]) || isShrunkTowards(corners[3]) ? Texture::Detail::Half : Texture::Detail::Full;
}

void SetScissor(const Rect& clip) {
    // Rounds the two ends and not the size, so that clips with a common edge neither overlap nor
    // leave a gap. A negative size would be a GL error, hence the limit of 0.
    const glm::ivec2 min = glm::round(clip.Min());
    const glm::ivec2 size = glm::max(glm::ivec2{glm::round(clip.Max())} - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

// Hashes the raw bytes, so T must have no padding, and 0.0 and -0.0 hash differently.
template <class T>
size_t HashOf(std::span<const T> values) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

/// Rounds pixels out to whole ones, so that what touches a pixel counts as lying in it.
Rect Widened(const Rect& area) {
    const Vec2 low = glm::floor(area.Min());
    return {low.x, low.y, std::ceil(area.XMax()) - low.x, std::ceil(area.YMax()) - low.y};
}

}  // namespace

/// The batch's GL objects. Each kind of fill has a shader of its own, because every instruction counts without a GPU.
class CanvasBatch::Device {
public:
    Device() {
        // The vertex array comes first, because it records the attributes and the index buffer
        // that are bound after it.
        _layout.Bind();
        _vertices.Bind();
        _indices.Bind();
        Gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    }

    bool IsLost() const { return _layout.IsLost(); }

    void Draw(const CanvasBatch& batch, const Rect& region) {
        bool isUploaded = false;
        for (const Run& run : batch._runs) {
            const Rect clip = RectMath::Intersection(run.state.clip, region);
            if (clip.width <= 0 || clip.height <= 0 || !batch.AreaOf(run).Overlaps(clip)) continue;
            // Uploads once, at the first run that is visible in the region; if there is none,
            // nothing is sent.
            if (!std::exchange(isUploaded, true)) {
                _layout.Bind();
                _vertices.Upload(batch._vertices);
                _indices.Upload(batch._indices);
            }
            Apply(run.state, clip);
            Gl::DrawTriangles(GL_UNSIGNED_INT, run.firstIndex, run.indexCount);
        }
        // Otherwise the last run's clip would also confine whatever is drawn next.
        SetScissor(region);
    }

private:
    void Apply(const State& state, const Rect& clip) {
        const bool hasHole = state.hole.z > 0;
        // Shaders with a hole follow those without: fill 1 is at 1, or at 1 + 3 = 4 with a hole.
        // Each is built when first needed.
        std::optional<Shader>& shader = _shaders.at(static_cast<size_t>(state.fill) + (hasHole ? FILL_COUNT : 0));
        if (!shader) shader.emplace(static_cast<int>(state.fill), hasHole);
        shader->program.Use();
        Gl::SetUniform(shader->pixelSize, 2.0F / Screen::Size());
        if (hasHole) {
            Gl::SetUniform(shader->holeCenter, Vec2{state.hole});
            Gl::SetUniform(shader->holeRadius, state.hole.z);
        }
        if (state.texture != nullptr) state.texture->Bind(0, Texture::Detail::Half);
        SetScissor(clip);
    }

    Gl::VertexArray _layout;
    Gl::Buffer _vertices{GL_ARRAY_BUFFER};
    Gl::Buffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    std::array<std::optional<Shader>, FILL_COUNT * 2> _shaders;
};

std::unique_ptr<CanvasBatch::Device> CanvasBatch::s_device;

CanvasBatch::CanvasBatch() = default;
CanvasBatch::~CanvasBatch() = default;

CanvasBatch::PackedColor CanvasBatch::Premultiplied(Color color) {
    const Vec4 straight = glm::clamp(color.ToVec4(), 0.0F, 1.0F);
    // Adding 0.5 makes the cut to whole bytes round to the nearest: full red at half alpha gives
    // 127.5 + 0.5 = 128.
    const glm::vec<4, uint8_t> bytes{Vec4{Vec3{straight} * straight.a, straight.a} * 255.0F + 0.5F};
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// The state, and each run copied from it, holds a bare pointer to the texture, which must
// therefore outlive the drawing.
void CanvasBatch::UseSprite(const Sprite* sprite) {
    _state.fill = sprite != nullptr ? Fill::Sprite : Fill::Plain;
    _state.texture = sprite != nullptr ? &sprite->GetTexture() : nullptr;
}

void CanvasBatch::UseGlyphs(const Texture& sheet) {
    _state.fill = Fill::Glyphs;
    _state.texture = &sheet;
}

void CanvasBatch::AddQuad(const std::array<Vertex, 4>& corners) {
    Vec2 min = corners[0].position;
    Vec2 max = min;
    for (const Vertex& corner : corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    // A quad outside the clip leaves no trace, neither in the runs nor in the part's hash.
    if (!_state.clip.Overlaps(RectMath::FromCorners(min, max))) return;
    // Comes before Extend, which hashes the texture's version.
    if (_state.fill == Fill::Sprite) _state.texture->Prepare(DetailFor(*_state.texture, corners));
    Extend(QUAD_INDICES);
    for (const Vertex& corner : corners) {
        AddVertex(corner);
    }
}

void CanvasBatch::AddIndices(std::span<const uint16_t> indices) {
    if (_state.fill == Fill::Sprite) _state.texture->Prepare(Texture::Detail::Full);
    Extend(indices);
}

// Must be called before the vertices are added, since indices count from the present end: after 8
// vertices, a quad's become 8, 9, 10, 8, 10, 11.
void CanvasBatch::Extend(std::span<const uint16_t> indices) {
    const uintptr_t texture = std::bit_cast<uintptr_t>(_state.texture);
    // Flattened into equal words, so that no padding gets into the hash. The pointer is widened
    // before the shift, as shifting a 32-bit one by 32 would be undefined.
    const std::array<uint32_t, 11> state{static_cast<uint32_t>(texture),
                                         static_cast<uint32_t>(uint64_t{texture} >> 32U),
                                         _state.texture != nullptr ? _state.texture->Version() : 0,
                                         static_cast<uint32_t>(_state.fill),
                                         std::bit_cast<uint32_t>(_state.clip.x),
                                         std::bit_cast<uint32_t>(_state.clip.y),
                                         std::bit_cast<uint32_t>(_state.clip.width),
                                         std::bit_cast<uint32_t>(_state.clip.height),
                                         std::bit_cast<uint32_t>(_state.hole.x),
                                         std::bit_cast<uint32_t>(_state.hole.y),
                                         std::bit_cast<uint32_t>(_state.hole.z)};
    // Mixed in order, since what is drawn later covers what came before.
    constexpr size_t MIX = 0x9e3779b97f4a7c15U;
    _partStates = (_partStates ^ HashOf(std::span<const uint32_t>(state))) * MIX + indices.size();
    // Only the last run can be extended; joining an earlier one would change what covers what.
    if (_runs.empty() || _runs.back().state != _state) _runs.push_back({_state, _indices.size(), 0});
    _runs.back().indexCount += indices.size();
    for (const uint16_t index : indices) {
        _indices.push_back(static_cast<uint32_t>(_vertices.size()) + index);
    }
}

void CanvasBatch::BeginPart() {
    _partStart = _vertices.size();
    _partStates = 0;
}

std::optional<CanvasBatch::Part> CanvasBatch::EndPart() const {
    if (_vertices.size() == _partStart) return std::nullopt;
    const std::span<const Vertex> added = std::span(_vertices).subspan(_partStart);
    Vec2 low = added.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : added) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // Uses the clip in force at the end, so the clip has to stay the same throughout a part.
    const Rect area = RectMath::Intersection(Widened(RectMath::FromCorners(low, high)), Widened(_state.clip));
    return Part{HashOf(added) ^ _partStates, area};
}

Rect CanvasBatch::AreaOf(const Run& run) const {
    // Starts with the limits reversed, so that the first vertex replaces both.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (size_t index = run.firstIndex; index < run.firstIndex + run.indexCount; ++index) {
        const Vec2 position = _vertices[_indices[index]].position;
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    return Widened(RectMath::FromCorners(low, high));
}

void CanvasBatch::Draw(const Rect& region) {
    if (_runs.empty()) return;
    // Made at the first drawing, when a context is there, and anew once its objects are lost.
    if (!s_device || s_device->IsLost()) s_device = std::make_unique<Device>();
    s_device->Draw(*this, region);
}

// The state is kept, so the clip, hole and fill carry over to what is added next.
void CanvasBatch::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    _partStart = 0;
}

}  // namespace Engine
