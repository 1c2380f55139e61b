#include "engine/render/passes/ShadowMap.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

/// The heights between which things cast and take shadows.
constexpr float TOP = 28;
constexpr float BOTTOM = -4;
/// What is lower than this, such as a path or a lawn, does not darken the ground.
constexpr float GROUND_CLEARANCE = 0.12F;
/// The map takes in what is seen up to this height.
constexpr float RECEIVER_HEIGHT = 3;
constexpr float MAX_VIEW_DISTANCE = 250;
/// The sine of the lowest sun; one below it throws its shadows as if from there.
constexpr float LOWEST_SUN = 0.2F;

constexpr float TEXELS_PER_PIXEL = 1.2F;
constexpr int MAX_SIDE = 1536;
/// Sides are multiples of this, so that tiles are whole texels of the mask too.
constexpr int SIDE_STEP = 64;
constexpr int TEXELS_PER_MASK_TEXEL = 2;
/// How many texels away the mask still feels a caster.
constexpr float BLUR_REACH = 4;
constexpr float SLOPE_BIAS = 1.5F;
constexpr float CONSTANT_BIAS = 24;

constexpr std::string_view CASTER_VERTEX = R"(
void main() { gl_Position = vec4(position * rows * 2.0 - 1.0, 1.0); }
)";

constexpr std::string_view DEPTH_ONLY_FRAGMENT = "void main() {}";

constexpr std::string_view TILE_VERTEX = R"(
layout(location = 0) in vec4 tile;
out vec2 place;
void main() {
    place = tile.xy + tile.zw * vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(place * 2.0 - 1.0, 1.0, 1.0);
}
)";

constexpr std::string_view MASK_FRAGMENT = R"(
uniform sampler2DShadow heights;
uniform vec2 texel;
uniform float groundDepth;
in vec2 place;
out vec4 result;
float Sun(float x, float y) { return texture(heights, vec3(place + vec2(x, y) * texel, groundDepth)); }
void main() { result = vec4((Sun(-2.0, -1.0) + Sun(1.0, -2.0) + Sun(2.0, 1.0) + Sun(-1.0, 2.0) + Sun(0.0, 0.0)) / 5.0); }
)";

glm::ivec2 SizeFor(glm::ivec2 screenSize) {
    const glm::ivec2 steps = glm::ceil(Vec2{screenSize} * (TEXELS_PER_PIXEL / SIDE_STEP));
    return glm::clamp(steps * SIDE_STEP, SIDE_STEP, MAX_SIDE);
}

void Allocate(const Gl::Texture& texture, GLenum format, glm::ivec2 size, const Gl::Framebuffer& target, GLenum role) {
    texture.Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    Gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    target.Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, role, GL_TEXTURE_2D, texture.Id(), 0);
}

Mat4 Fit(const Camera& camera, Vec3 sunDirection) {
    // A point's shadow falls this far from its foot for each unit of its height.
    const Vec2 slant = Vec2{sunDirection.x, sunDirection.z} / std::max(-sunDirection.y, LOWEST_SUN);
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Ray ray = camera.ViewportPointToRay(corner);
        for (const float height : {0.0F, RECEIVER_HEIGHT}) {
            const float distance = ray.direction.y < 0 ? (height - ray.origin.y) / ray.direction.y : MAX_VIEW_DISTANCE;
            const Vec3 point = ray.At(std::clamp(distance, 0.0F, MAX_VIEW_DISTANCE));
            const Vec2 spot = Vec2{point.x, point.z} + slant * height;
            low = glm::min(low, spot);
            high = glm::max(high, spot);
        }
    }
    const Vec2 scale = 1.0F / glm::max(high - low, 1.0F);
    return {Vec4{scale.x, 0, 0, 0}, Vec4{slant * scale, -1 / (TOP - BOTTOM), 0}, Vec4{0, scale.y, 0, 0},
            Vec4{-low * scale, TOP / (TOP - BOTTOM), 1}};
}

}  // namespace

ShadowMap::ShadowMap(glm::ivec2 screenSize)
    : _size(SizeFor(screenSize)),
      _casterProgram(std::string(MeshBuffers::SHADER_INPUTS).append(CASTER_VERTEX), DEPTH_ONLY_FRAGMENT),
      _eraseProgram(TILE_VERTEX, DEPTH_ONLY_FRAGMENT),
      _maskProgram(TILE_VERTEX, MASK_FRAGMENT) {
    Allocate(_mask, GL_R8, _size / TEXELS_PER_MASK_TEXEL, _maskTarget, GL_COLOR_ATTACHMENT0);
    Allocate(_heights, GL_DEPTH_COMPONENT16, _size, _heightsTarget, GL_DEPTH_ATTACHMENT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    _tileArray.Bind();
    _tileIndices.Upload(Gl::QUAD_INDICES, GL_STATIC_DRAW);
    _tileBuffer.Bind();
    Gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Rect), 0, 1);

    _maskProgram.Use();
    _maskProgram.Set("texel", 1.0F / Vec2{_size});
    _maskProgram.Set("groundDepth", (TOP - GROUND_CLEARANCE) / (TOP - BOTTOM));
}

float ShadowMap::TexelSize() const {
    const Vec2 texelsPerUnit = Vec2{_fromWorld[0].x, _fromWorld[2].y} * Vec2{_size};
    return 1 / std::min(texelsPerUnit.x, texelsPerUnit.y);
}

void ShadowMap::Update(const Camera& camera, Vec3 sunDirection, std::span<const ShadowCaster> casters) {
    const Mat4 fit = Fit(camera, sunDirection);
    if (std::exchange(_fromWorld, fit) != fit) _dirty.Mark({Vec3{0}, Vec3{1}});
    MarkChanges(casters);
    if (_dirty.IsEmpty()) return;

    _dirty.Cover(_dirtyRectangles);
    _tileBuffer.Upload(_dirtyRectangles);
    glDisable(GL_BLEND);
    DrawHeights(casters);
    DrawMask();
    _dirty.Clear();
}

void ShadowMap::MarkChanges(std::span<const ShadowCaster> casters) {
    std::swap(_imprints, _oldImprints);
    _imprints.clear();
    const Vec3 margin{BLUR_REACH / Vec2{_size}, 0};
    for (const ShadowCaster& caster : casters) {
        const Bounds area = Transformed(caster.mesh->Data().bounds, _fromWorld * caster.world);
        _imprints.push_back(
            {{caster.mesh->Serial(), caster.renderer}, caster.world, {area.min - margin, area.max + margin}});
    }

    const auto markMissing = [this](const std::vector<Imprint>& imprints, const std::vector<Imprint>& others) {
        auto other = others.begin();
        for (const Imprint& imprint : imprints) {
            while (other != others.end() && other->identity < imprint.identity)
                ++other;
            const bool isKept =
                other != others.end() && other->identity == imprint.identity && other->world == imprint.world;
            if (!isKept) _dirty.Mark(imprint.area);
        }
    };
    markMissing(_imprints, _oldImprints);
    markMissing(_oldImprints, _imprints);
}

void ShadowMap::DrawHeights(std::span<const ShadowCaster> casters) {
    _heightsTarget.Bind();
    glViewport(0, 0, _size.x, _size.y);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_ALWAYS);
    FillDirtyTiles(_eraseProgram);

    // What a caster draws beyond the dirty tiles is there already, so it needs no clipping to them.
    glDepthFunc(GL_LESS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SLOPE_BIAS, CONSTANT_BIAS);
    DrawCasters(casters);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::DrawCasters(std::span<const ShadowCaster> casters) {
    _casterProgram.Use();
    for (size_t index = 0; index < casters.size();) {
        const Mesh& mesh = *casters[index].mesh;
        _instances.clear();
        for (; index < casters.size() && casters[index].mesh == &mesh; ++index) {
            if (!_dirty.Touches(_imprints[index].area)) continue;
            _instances.push_back({MeshInstance::RowsOf(_fromWorld * casters[index].world)});
        }
        if (!_instances.empty()) mesh.Buffers().Draw(0, mesh.Data().indices.size(), _instances);
    }
}

void ShadowMap::DrawMask() {
    _maskTarget.Bind();
    glViewport(0, 0, _size.x / TEXELS_PER_MASK_TEXEL, _size.y / TEXELS_PER_MASK_TEXEL);
    _heights.Bind();
    FillDirtyTiles(_maskProgram);
}

void ShadowMap::FillDirtyTiles(const Gl::Program& program) {
    program.Use();
    _tileArray.Bind();
    Gl::DrawTriangles(GL_UNSIGNED_SHORT, 0, Gl::QUAD_INDICES.size(), _dirtyRectangles.size());
}

}  // namespace Engine
