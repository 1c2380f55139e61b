#pragma once

#include "bake/model/sprite/ShadowMap.h"
#include "bake/model/sprite/Shot.h"

namespace Bake {

/// The sun and the sky over a scene. Each is a handful of directions with a shadow map apiece, which gives soft
/// shadows and ambient occlusion without noise.
class Lighting {
public:
    Lighting(const Shot& shot, const Faces& triangles, float pixelsPerUnit);

    /// The sRGB colour of a point of a surface, seen along `view`.
    Vec3 Shade(const Corner& point, Vec3 flatNormal, const Engine::MeshMaterial& material, Vec3 view) const;
    /// How dark the ground is at a point, from 0 to 1.
    float GroundShadow(Vec3 point) const;

private:
    float SunShadow(Vec3 point, Vec3 flatNormal) const;
    float SkyShadow(Vec3 point, Vec3 flatNormal) const;
    Vec3 Gloss(Vec3 normal, Vec3 view, float glossiness, float sunlit) const;

    Vec3 _toSun;
    Vec3 _sunLight;  ///< Linear.
    Vec3 _skyLight;
    float _aoReach;
    std::vector<ShadowMap> _sunMaps;
    std::vector<ShadowMap> _skyMaps;
};

}  // namespace Bake
