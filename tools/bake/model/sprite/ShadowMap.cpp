/*
 * Records how near to a light the closest surface lies, on a grid seen along one direction, and
 * tells how shaded a point is. The constructor and Shadow use the same turn, scale and origin, so
 * their depths compare directly, in texels that grow away from the light.
 */
#include "bake/model/sprite/ShadowMap.h"

#include <limits>

#include <glm/matrix.hpp>

#include "bake/model/sprite/Raster.h"

namespace Bake {
namespace {

constexpr float EMPTY = std::numeric_limits<float>::max();
// Room for lifted points: at the low edge, 2 - 1.5 for the lift - 0.5 for the texel centre is 0,
// still on the map.
constexpr float BORDER_TEXELS = 2;
/// A surface is tested this far above itself, so that the texels next to it do not shade it.
constexpr float LIFT_TEXELS = 1.5F;

}  // namespace

ShadowMap::ShadowMap(const std::vector<Vec3>& points, Vec3 toLight, float texelSize, float maxTexels)
    : _toLight(toLight) {
    // Straight up, the cross product with UP would be zero and have no direction.
    const Vec3 across = Direction(glm::cross(toLight, std::abs(toLight.y) < 1 ? Engine::UP : Engine::RIGHT));
    _toTexels = glm::transpose(glm::mat3(across, glm::cross(across, toLight), -toLight));
    Bounds bounds{Vec3(EMPTY), Vec3(-EMPTY)};
    for (const Vec3 point : points) {
        const Vec3 turned = _toTexels * point;
        bounds = {glm::min(bounds.min, turned), glm::max(bounds.max, turned)};
    }
    // Large scenes get coarser texels: 100 units over at most 1800 texels makes them at least
    // 0.056 wide.
    _texelSize = std::max({texelSize, bounds.Size().x / maxTexels, bounds.Size().y / maxTexels});
    _toTexels /= _texelSize;
    _origin = bounds.min / _texelSize - BORDER_TEXELS;
    _size = Vec2(bounds.Size()) / _texelSize + 2 * BORDER_TEXELS + 1.0F;
    _depths.assign(static_cast<size_t>(_size.x) * _size.y, EMPTY);

    const auto texelOf = [&](size_t index) { return _toTexels * points[index] - _origin; };
    for (size_t first = 0; first < points.size(); first += 3) {
        Rasterize({texelOf(first), texelOf(first + 1), texelOf(first + 2)}, _size,
                  [&](size_t index, float depth) { _depths[index] = std::min(_depths[index], depth); });
    }
}

float ShadowMap::Shadow(Vec3 point, Vec3 flatNormal, float reach) const {
    // Depths belong to texel centres, hence the half texel.
    const Vec3 texel = _toTexels * (point + flatNormal * (LIFT_TEXELS * _texelSize)) - _origin - Vec3(0.5F, 0.5F, 0);
    const Vec2 last = _size - 1;
    if (texel.x < 0 || texel.y < 0 || texel.x >= last.x || texel.y >= last.y) return 0;
    const glm::ivec2 cell = texel;
    const float* above = &_depths[static_cast<size_t>(cell.y) * _size.x + cell.x];
    const float* below = above + _size.x;
    if (texel.z <= std::min(std::min(above[0], above[1]), std::min(below[0], below[1]))) return 0;

    const float fade = _texelSize / reach;
    const auto shadowOf = [&](float depth) {
        // Distance behind the occluder as a share of `reach`: halfway the shadow is 0.75, at full
        // reach 0.
        const float behind = (texel.z - depth) * fade;
        return behind > 0 ? std::max(0.0F, 1 - behind * behind) : 0;
    };
    const Vec2 share = Vec2(texel) - Vec2(cell);
    // Blends the four shadows and not the depths, since an empty texel's huge depth would spoil an
    // average.
    return glm::mix(glm::mix(shadowOf(above[0]), shadowOf(above[1]), share.x),
                    glm::mix(shadowOf(below[0]), shadowOf(below[1]), share.x), share.y);
}

}  // namespace Bake
