/*
 * Lights surface points from shadow maps that are all built once in the constructor. SunShadow
 * averages the maps around the sun, SkyShadow weighs those of the sky, and Shade and GroundShadow
 * combine the two. Colours are squared into linear light first, and Shade takes the root at the
 * end.
 */
#include "bake/model/sprite/Lighting.h"

#include <algorithm>
#include <cmath>

#include "bake/model/geometry/Occluders.h"
#include "bake/model/geometry/Outline.h"

namespace Bake {
namespace {

// Directions on a small ring around the sun; averaging their shadows yields soft edges in steps of
// 1/7.
constexpr int SUN_SAMPLES = 7;
constexpr float SUN_RADIUS = 0.04F;
// Texels are sized in picture pixels: at 32 pixels per unit one measures 1.6 / 32 = 0.05 units.
constexpr float SUN_TEXEL_PIXELS = 1.6F;
constexpr float SUN_MAX_TEXELS = 1800;
// So far that the fade in ShadowMap::Shadow is negligible and sun shadows keep their strength at
// any distance.
constexpr float SUN_REACH = 1e6F;

constexpr int SKY_SAMPLES = 20;
constexpr float SKY_MIN_DEGREES = 8;
constexpr float SKY_TEXEL_PIXELS = 5;
constexpr float SKY_MAX_TEXELS = 700;

// Balanced so that a sunlit top shows its own colour.
constexpr float SUN_STRENGTH = 0.65F;
constexpr float SKY_STRENGTH = 0.62F;
constexpr Vec3 GROUND_BOUNCE{0.68F, 0.59F, 0.58F};
constexpr float OCCLUSION_DEPTH = 0.75F;
constexpr float SUN_SHARE_OF_GROUND_SHADOW = 0.55F;

constexpr float HIGHLIGHT_STRENGTH = 0.55F;
constexpr float MIN_SHININESS = 8;
constexpr float SHININESS_OCTAVES = 4;
constexpr float REFLECTANCE = 0.03F;
constexpr float GRAZING_REFLECTANCE = 0.4F;

/// A gamma of 2 is near enough to sRGB, and cheap.
Vec3 Linear(Vec3 color) {
    return color * color;
}

}  // namespace

Lighting::Lighting(const Shot& shot, const Faces& triangles, float pixelsPerUnit)
    : _toSun(shot.SunDirection()),
      _sunLight(Linear(shot.sunColor) * SUN_STRENGTH),
      _skyLight(Linear(shot.skyColor) * SKY_STRENGTH),
      _aoReach(shot.aoReach) {
    std::vector<Vec3> points;
    for (const Face& triangle : triangles) {
        // ShadowMap reads the points in threes, so each face must have exactly three corners.
        std::ranges::transform(triangle.corners, std::back_inserter(points), &Corner::position);
    }
    for (int sample = 0; sample < SUN_SAMPLES; ++sample) {
        const Vec3 toLight =
            Direction(_toSun + OnCircle(360.0F * static_cast<float>(sample) / SUN_SAMPLES, SUN_RADIUS));
        _sunMaps.emplace_back(points, toLight, SUN_TEXEL_PIXELS / pixelsPerUnit, SUN_MAX_TEXELS);
    }
    for (const Vec3 toLight : SkyDirections(SKY_SAMPLES, SKY_MIN_DEGREES)) {
        _skyMaps.emplace_back(points, toLight, SKY_TEXEL_PIXELS / pixelsPerUnit, SKY_MAX_TEXELS);
    }
}

Vec3 Lighting::Shade(const Corner& point, Vec3 flatNormal, const Engine::MeshMaterial& material, Vec3 view) const {
    const Vec3 albedo = Linear(glm::min(point.color, 1.0F) * Vec3(material.color.ToVec4()));
    const float facing = std::max(0.0F, glm::dot(point.normal, _toSun));
    // A surface turned away from the sun gets none anyway, so its shadow lookups are skipped.
    const float sunlit = facing > 0 ? 1 - SunShadow(point.position, flatNormal) : 0;
    // Even a fully covered point keeps a quarter of the ambient light.
    const float open = 1 - OCCLUSION_DEPTH * SkyShadow(point.position, flatNormal);
    // A normal pointing up gets the plain sky light, one pointing down the sky light tinted by the
    // ground.
    const Vec3 ambient = _skyLight * glm::mix(GROUND_BOUNCE, Vec3(1), point.normal.y / 2 + 0.5F);

    Vec3 light = albedo * (_sunLight * (facing * sunlit) + ambient * open);
    if (material.glossiness > 0) {
        // A metal reflects more, and in its own colour.
        const Vec3 tint = glm::mix(Vec3(1), albedo * 3.0F, material.metallic);
        light += Gloss(point.normal, view, material.glossiness, sunlit) * tint * open;
    }
    // Glow blends towards the unlit colour, so at 1 neither light nor shadow shows. The root
    // undoes Linear.
    return glm::sqrt(glm::min(glm::mix(light, albedo, point.glow), 1.0F));
}

float Lighting::GroundShadow(Vec3 point) const {
    const float sky = SkyShadow(point, Engine::UP);
    // The power of 1.5 lightens partial sky shadow but keeps 0 and 1. Sky 0.25 becomes 0.125, and
    // with full sun shadow the result is 0.45 * 0.125 + 0.55, about 0.61.
    return glm::mix(sky * std::sqrt(sky), SunShadow(point, Engine::UP), SUN_SHARE_OF_GROUND_SHADOW);
}

float Lighting::SunShadow(Vec3 point, Vec3 flatNormal) const {
    float shadow = 0;
    for (const ShadowMap& map : _sunMaps) {
        shadow += map.Shadow(point, flatNormal, SUN_REACH);
    }
    return shadow / SUN_SAMPLES;
}

float Lighting::SkyShadow(Vec3 point, Vec3 flatNormal) const {
    float shadow = 0;
    float total = 0;
    for (const ShadowMap& map : _skyMaps) {
        const float weight = glm::dot(map.ToLight(), flatNormal);
        // Light from behind the surface cannot reach it; the rest count by the cosine of their
        // angle.
        if (weight <= 0) continue;
        shadow += weight * map.Shadow(point, flatNormal, _aoReach);
        total += weight;
    }
    // With no sky direction in front of it, as on a face pointing down, the point counts as fully
    // covered.
    return total > 0 ? shadow / total : 1;
}

Vec3 Lighting::Gloss(Vec3 normal, Vec3 view, float glossiness, float sunlit) const {
    // `view` runs towards the surface, so subtracting it gives the direction halfway between sun
    // and eye.
    const float aligned = std::max(0.0F, glm::dot(normal, Direction(_toSun - view)));
    // The exponent grows from 8 at glossiness 0 through 32 at 0.5 to 128 at 1, which narrows the
    // highlight.
    const float highlight = std::pow(aligned, MIN_SHININESS * std::exp2(SHININESS_OCTAVES * glossiness));
    const float grazing = 1 - std::clamp(-glm::dot(normal, view), 0.0F, 1.0F);
    const float mirrored = REFLECTANCE + GRAZING_REFLECTANCE * grazing * grazing * grazing * grazing;
    // Reflections that point well below the horizon show no sky.
    const float skyward = glm::smoothstep(-0.2F, 0.3F, glm::reflect(view, normal).y);
    return (_sunLight * (HIGHLIGHT_STRENGTH * highlight * sunlit) + _skyLight * (mirrored * skyward)) * glossiness;
}

}  // namespace Bake
