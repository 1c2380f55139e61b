/*
 * Draws the casters' heights into a depth texture sheared along the sun's rays, then blurs that
 * into a smaller mask for the ground. Update keeps a fixed order: Fit sets the slant and the
 * matrix, FindChanges uses them to find the dirty tiles and fills _casterAreas, and DrawHeights
 * and DrawMask redraw those tiles. FromWorld, TexelSize and ReachOf read what Fit set, so they
 * need an Update first.
 */
#include "engine/render/passes/ShadowMap.h"

#include <algorithm>
#include <string>

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

/// The heights between which things cast and take shadows.
constexpr float TOP = 30;
constexpr float BOTTOM = -1;
/// What is lower than this, such as a path or a lawn, does not darken the ground.
constexpr float GROUND_CLEARANCE = 0.12F;
/// The map takes in what is seen up to this height.
constexpr float RECEIVER_HEIGHT = 3;
constexpr float MAX_VIEW_DISTANCE = 250;
/// The sine of the lowest sun; one below it throws its shadows as if from there.
constexpr float LOWEST_SUN = 0.2F;

constexpr float TEXELS_PER_PIXEL = 1.2F;
constexpr int MAX_SIDE = 1536;
constexpr int TEXELS_PER_MASK_TEXEL = 2;
/// How many texels from a caster the mask is still changed by it, and how many a pixel that reads the mask.
constexpr float BLUR_REACH = 3;
constexpr float READ_REACH = BLUR_REACH + TEXELS_PER_MASK_TEXEL;
constexpr float SLOPE_BIAS = 1.5F;
constexpr float CONSTANT_BIAS = 24;

constexpr std::string_view CASTER_VERTEX = R"(
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position * rows, 1.0); }
)";

constexpr std::string_view CASTER_FRAGMENT = "void main() {}";

// Averages five filtered depth tests; a test gives 0 where something rises above the ground
// clearance, so two blocked out of five give 0.6. The taps lie up to 2 texels off and filtering
// adds 1, which makes up BLUR_REACH.
constexpr std::string_view BLUR_FRAGMENT = R"(
uniform sampler2DShadow heights;
uniform vec2 texel;
uniform float groundDepth;
in vec2 place;
out vec4 result;
float Sun(float x, float y) { return texture(heights, vec3(place + vec2(x, y) * texel, groundDepth)); }
void main() {
    result = vec4((Sun(0.0, 0.0) + Sun(-2.0, -1.0) + Sun(1.0, -2.0) + Sun(2.0, 1.0) + Sun(-1.0, 2.0)) / 5.0);
}
)";

void Allocate(const Gl::Texture& texture, GLenum format, glm::ivec2 size, const Gl::Framebuffer& target, GLenum role) {
    texture.Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    Gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    target.Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, role, GL_TEXTURE_2D, texture.Id(), 0);
}

}  // namespace

// The lower bound leaves the mask at least one texel a side. A screen of 1920 by 1080 asks for
// 2304 by 1296 and gets 1536 by 1296.
ShadowMap::ShadowMap(glm::ivec2 screenSize)
    : _size(glm::clamp(glm::ivec2(Vec2{screenSize} * TEXELS_PER_PIXEL), TEXELS_PER_MASK_TEXEL, MAX_SIDE)),
      _casterProgram(std::string(MeshBuffers::SHADER_INPUTS).append(CASTER_VERTEX), CASTER_FRAGMENT),
      _blur(BLUR_FRAGMENT) {
    Allocate(_mask, GL_R8, _size / TEXELS_PER_MASK_TEXEL, _maskTarget, GL_COLOR_ATTACHMENT0);
    // Comes last so that this texture is still bound when the compare mode is set.
    Allocate(_heights, GL_DEPTH_COMPONENT16, _size, _heightsTarget, GL_DEPTH_ATTACHMENT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    const Gl::Program& blur = _blur.Use();
    blur.Set("texel", 1.0F / Vec2{_size});
    // Turns a height into a depth, where 30 is 0 and -1 is 1: 0.12 gives 29.88 / 31, about 0.964.
    blur.Set("groundDepth", (TOP - GROUND_CLEARANCE) / (TOP - BOTTOM));
}

Mat4 ShadowMap::FromWorld() const {
    return glm::scale(glm::translate(Mat4{1}, Vec3{0.5F}), Vec3{0.5F}) * _toClip;
}

float ShadowMap::TexelSize() const {
    // Clip space is 2 wide, hence the half. The coarser axis decides: 40 units over 1200 texels
    // make 30 texels a unit, so a texel of about 0.033.
    const Vec2 texelsPerUnit = Vec2{_toClip[0].x, _toClip[2].y} * Vec2{_size} * 0.5F;
    return 1 / std::min(texelsPerUnit.x, texelsPerUnit.y);
}

Bounds ShadowMap::ReachOf(const ShadowCaster& caster) const {
    const Bounds& local = caster.mesh->Data().bounds;
    const Mat4& world = caster.world;
    const Vec3 center = world * Vec4{local.Center(), 1};
    const Vec3 half = glm::mat3(glm::abs(world[0]), glm::abs(world[1]), glm::abs(world[2])) * local.Size() * 0.5F;
    // Follows the shadow down to BOTTOM: a top at height 3 with a slant of 0.75 falls 0.75 * 4 = 3
    // units, and the box grows only on that side.
    const Vec3 fall = Vec3{_slant.x, 0, _slant.y} * (center.y + half.y - BOTTOM);
    const Vec3 blur = Vec3{1, 0, 1} * (READ_REACH * TexelSize());

    Bounds reach{center - half + glm::min(fall, 0.0F) - blur, center + half + glm::max(fall, 0.0F) + blur};
    reach.min.y = BOTTOM;
    return reach;
}

void ShadowMap::Update(const Camera& camera, Vec3 sunDirection, std::span<const ShadowCaster> casters) {
    Fit(camera, sunDirection);
    const DirtyTiles dirty = FindChanges(casters);
    if (dirty.IsEmpty()) return;
    glDisable(GL_BLEND);
    DrawHeights(casters, dirty);
    DrawMask(dirty);
}

void ShadowMap::Fit(const Camera& camera, Vec3 sunDirection) {
    // Sunlight along (0.6, -0.8, 0) gives a slant of 0.75 in x. The lower bound on the divisor
    // keeps a sun at the horizon from making it infinite.
    _slant = Vec2{sunDirection.x, sunDirection.z} / std::max(-sunDirection.y, LOWEST_SUN);
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Ray ray = camera.ViewportPointToRay(corner);
        for (const float height : {BOTTOM, RECEIVER_HEIGHT}) {
            // A level or rising ray is followed to the distance limit, which also avoids dividing
            // by zero.
            const float distance = ray.direction.y < 0 ? (height - ray.origin.y) / ray.direction.y : MAX_VIEW_DISTANCE;
            const Vec3 point = ray.At(std::clamp(distance, 0.0F, MAX_VIEW_DISTANCE));
            const Vec2 spot = Vec2{point.x, point.z} + _slant * height;
            low = glm::min(low, spot);
            high = glm::max(high, spot);
        }
    }
    const Vec3 scale = 2.0F / Vec3{glm::max(high - low, 1.0F), BOTTOM - TOP};
    const Vec3 center = Vec3{low + high, BOTTOM + TOP} * 0.5F;
    // The second column shears by height, so that all points on one ray of the sun land on the
    // same spot.
    _toClip = {Vec4{scale.x, 0, 0, 0}, Vec4{Vec3{_slant, 1} * scale, 0}, Vec4{0, scale.y, 0, 0},
               Vec4{-center * scale, 1}};
}

DirtyTiles ShadowMap::FindChanges(std::span<const ShadowCaster> casters) {
    const Vec2 blur = BLUR_REACH / Vec2{_size};
    _changes.Note(WHOLE_PICTURE, _toClip);
    _casterAreas.clear();
    for (const ShadowCaster& caster : casters) {
        const Rect area = _casterAreas.emplace_back(AreaOf(caster.mesh->Data().bounds, _toClip * caster.world));
        // The margin covers the mask texels that blur this caster in; _casterAreas keeps the bare
        // area, which is all that DrawHeights fills.
        _changes.Note(Rect::FromCenter(area.Center(), area.Size() + blur * 2.0F), caster.mesh->Serial(), caster.world,
                      _toClip);
    }
    return _changes.TakeChanges();
}

void ShadowMap::DrawHeights(std::span<const ShadowCaster> casters, const DirtyTiles& dirty) {
    _heightsTarget.Bind();
    glViewport(0, 0, _size.x, _size.y);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_ALWAYS);
    _eraser.Draw(dirty);

    // What a caster draws beyond the dirty tiles is there already, so clipping it to their extent only saves work.
    const Rect extent = InPixels(dirty.Extent(), _size);
    glScissor(static_cast<GLint>(extent.x), static_cast<GLint>(extent.y), static_cast<GLsizei>(extent.width),
              static_cast<GLsizei>(extent.height));
    glEnable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored heights down a little, so that a surface does not shade itself.
    glPolygonOffset(SLOPE_BIAS, CONSTANT_BIAS);
    glEnable(GL_CULL_FACE);
    _casterProgram.Use();
    _casterProgram.Set("toClip", _toClip);
    for (size_t index = 0; index < casters.size();) {
        const ShadowCaster& first = casters[index];
        // Needs casters sorted by key to make full batches. The first matches itself, so the index
        // moves on even when none touches a dirty tile.
        for (; index < casters.size() && casters[index].BatchKey() == first.BatchKey(); ++index) {
            if (dirty.Touches(_casterAreas[index])) _batch.Add({MeshInstance::RowsOf(casters[index].world)});
        }
        if (_batch.IsEmpty()) continue;
        glFrontFace(first.isMirrored ? GL_CCW : GL_CW);
        _batch.Draw(*first.mesh, 0, first.mesh->Data().indices.size(), _toClip, dirty);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::DrawMask(const DirtyTiles& dirty) {
    _maskTarget.Bind();
    glViewport(0, 0, _size.x / TEXELS_PER_MASK_TEXEL, _size.y / TEXELS_PER_MASK_TEXEL);
    // The blur reads the finished heights, so DrawHeights must have run.
    _heights.Bind();
    _blur.Draw(dirty);
}

}  // namespace Engine
