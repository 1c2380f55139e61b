#pragma once

#include <glm/mat3x3.hpp>

#include "bake/model/geometry/Face.h"

namespace Bake {

/// How far light from one direction gets into a scene.
class ShadowMap {
public:
    /// `points` holds three for each triangle. Texels grow beyond `texelSize` when more than `maxTexels` would be
    /// needed along a side.
    ShadowMap(const std::vector<Vec3>& points, Vec3 toLight, float texelSize, float maxTexels);

    Vec3 ToLight() const { return _toLight; }
    /// From 0 in full light to 1. A shadow fades out `reach` behind what casts it.
    float Shadow(Vec3 point, Vec3 flatNormal, float reach) const;

private:
    Vec3 _toLight;
    glm::mat3 _toTexels;  ///< Its third axis runs with the light, in texels as well.
    Vec3 _origin{0};
    float _texelSize;
    glm::ivec2 _size{0};
    std::vector<float> _depths;
};

}  // namespace Bake
