/*
 * Paints a scene into a sprite in software. The Painter's constructor clips and projects the
 * triangles and keeps those that face the camera; Paint then goes down the picture in bands, first
 * finding the nearest triangle of each sample and then resolving the band's pixels. A pixel is the
 * average of its surfaces and the backdrop, weighted by the samples each one holds. Samples point
 * into the triangle list, so the list must not change once the first band is covered.
 */
#include "bake/model/sprite/SpriteRenderer.h"

#include <limits>

#include "bake/model/sprite/Lens.h"
#include "bake/model/sprite/Lighting.h"
#include "bake/model/sprite/Raster.h"

namespace Bake {
namespace {

/// Along each side of a pixel. Coverage is sampled that finely, but a triangle is shaded once a pixel.
constexpr int SAMPLES = 4;
// Limits the memory for samples: a picture 100 pixels wide needs 400 x 64 of them at a time,
// whatever its height.
constexpr int BAND_ROWS = 16;
constexpr Vec3 SHADOW_COLOR{0.10F, 0.14F, 0.24F};
/// The ground's shadow fades over this many layout units, so that the picture's edge never cuts it.
constexpr float SHADOW_EDGE_FADE = 8;

struct Triangle {
    Face face;
    Vec3 normal;
    std::array<Vec3, 3> pixels;
    // One for each corner; Surface uses them to correct its weights for perspective.
    Vec3 magnifications;
};

// The defaults let the first triangle at a sample win; a null triangle means that the backdrop
// shows.
struct Sample {
    float depth = std::numeric_limits<float>::max();
    const Triangle* triangle = nullptr;
};

/// Colours with premultiplied alpha.
Vec4 Over(Vec4 upper, Vec4 lower) {
    return upper + lower * (1 - upper.a);
}

class Painter {
public:
    Painter(const Faces& triangles, const Shot& shot)
        : _shot(shot), _lens(shot, triangles), _lighting(shot, triangles, _lens.PixelsPerUnit()), _size(_lens.Size()) {
        for (const Face& whole : triangles) {
            for (Face& face : _lens.Clipped(whole).Triangles()) {
                AddIfFacing(std::move(face));
            }
        }
    }

    Engine::SpriteData Paint() {
        Engine::SpriteData sprite{.width = _size.x, .height = _size.y, .density = _shot.density};
        if (_shot.unit > 0) {
            // The origin as a fraction of the picture. Rows count from the top and the pivot from
            // the bottom, so an origin at row 30 of 120 gives 1 - 0.25 = 0.75.
            const Vec2 origin = Vec2(_lens.Project(Vec3(0))) / Vec2(_size);
            sprite.pivot = {origin.x, 1 - origin.y};
        }
        for (int y = 0; y < _size.y; ++y) {
            if (y % BAND_ROWS == 0) CoverBand(y);
            for (int x = 0; x < _size.x; ++x) {
                const Vec4 color = Pixel(x, y);
                // The sums are premultiplied but the sprite holds straight colours: 0.2 at alpha
                // 0.5 becomes 0.4. At alpha 0 there is nothing to divide by.
                const Vec4 straight{color.a > 0 ? Vec3(color) / color.a : SHADOW_COLOR, color.a};
                // The conversion cuts off fractions, so adding 0.5 rounds to the nearest byte: 0.5
                // becomes 128, and 1 becomes 255.5 and so 255.
                const glm::u8vec4 bytes = glm::clamp(straight, 0.0F, 1.0F) * 255.0F + 0.5F;
                sprite.pixels.insert(sprite.pixels.end(), {bytes.r, bytes.g, bytes.b, bytes.a});
            }
        }
        return sprite;
    }

private:
    void AddIfFacing(Face face) {
        Triangle triangle{.normal = face.Normal()};
        for (int index = 0; index < 3; ++index) {
            triangle.pixels[index] = _lens.Project(face.corners[index].position);
            triangle.magnifications[index] = _lens.Magnification(face.corners[index].position);
        }
        triangle.face = std::move(face);
        // Triangles seen from behind wind the other way on the picture, and those seen edge-on
        // have no winding; both are dropped.
        if (Winding(triangle.pixels[0], triangle.pixels[1], triangle.pixels[2]) > 0)
            _triangles.push_back(std::move(triangle));
    }

    /// Finds the nearest triangle of each sample in the rows from `top`.
    void CoverBand(int top) {
        const glm::ivec2 grid = glm::ivec2(_size.x, BAND_ROWS) * SAMPLES;
        _samples.assign(static_cast<size_t>(grid.x) * grid.y, {});
        // Moves a point into the band's grid and leaves its depth alone: with `top` at 32, y =
        // 33.5 becomes 6.
        const auto inBand = [&](Vec3 pixel) { return (pixel - Vec3(0, top, 0)) * Vec3(SAMPLES, SAMPLES, 1); };
        for (const Triangle& triangle : _triangles) {
            const auto& [a, b, c] = triangle.pixels;
            if (std::max({a.y, b.y, c.y}) < static_cast<float>(top)) continue;
            if (std::min({a.y, b.y, c.y}) > static_cast<float>(top + BAND_ROWS)) continue;
            Rasterize({inBand(a), inBand(b), inBand(c)}, grid, [&](size_t index, float depth) {
                // At equal depth the earlier triangle stays, so the order of the scene settles
                // ties.
                if (depth < _samples[index].depth) _samples[index] = {depth, &triangle};
            });
        }
    }

    Vec4 Pixel(int x, int y) const {
        struct Fragment {
            const Triangle* triangle;
            Vec2 offsetSum;
            float samples;
        };
        // Left uninitialised: only the part before `end` is filled. Its 16 places suffice even if
        // each sample shows another triangle.
        std::array<Fragment, SAMPLES * SAMPLES> fragments;
        auto* end = fragments.data();
        for (int row = 0; row < SAMPLES; ++row) {
            // Samples lie row by row across the whole band. In a picture 100 wide, x = 10, y = 17
            // and row 2 give (6 * 100 + 10) * 4 = 2440.
            const size_t first = (static_cast<size_t>(y % BAND_ROWS * SAMPLES + row) * _size.x + x) * SAMPLES;
            for (int column = 0; column < SAMPLES; ++column) {
                const Triangle* triangle = _samples[first + column].triangle;
                auto* fragment = std::ranges::find(fragments.data(), end, triangle, &Fragment::triangle);
                // `fragment` still points at the place just filled, so the sums below work for new
                // and known triangles alike. The null triangle gets a fragment too.
                if (fragment == end) *end++ = {triangle, Vec2(0), 0};
                fragment->offsetSum += Vec2(column, row);
                ++fragment->samples;
            }
        }
        Vec4 sum{0};
        for (const Fragment& fragment : std::span(fragments.data(), end)) {
            // Shades at the middle of the covered samples, not of the pixel. Columns 0 and 1 of
            // row 0 give an offset of (0.25, 0.125).
            const Vec2 at = Vec2(x, y) + (fragment.offsetSum / fragment.samples + 0.5F) / float{SAMPLES};
            sum += (fragment.triangle != nullptr ? Surface(*fragment.triangle, at) : Backdrop(at)) * fragment.samples;
        }
        return sum * (Inside(Vec2(x, y) + 0.5F) / (SAMPLES * SAMPLES));
    }

    Vec4 Surface(const Triangle& triangle, Vec2 at) const {
        const auto& [a, b, c] = triangle.pixels;
        Vec3 weights = glm::max(Vec3(Winding(at, b, c), Winding(a, at, c), Winding(a, b, at)), NO_AREA);
        // Weights measured on the picture ignore perspective. Equal weights with magnifications of
        // 2, 1 and 1 become 0.5, 0.25 and 0.25, which leans towards the magnified corner.
        weights *= triangle.magnifications;
        weights /= weights.x + weights.y + weights.z;
        const std::vector<Corner>& corners = triangle.face.corners;
        const auto blend = [&](auto field) {
            return corners[0].*field * weights.x + corners[1].*field * weights.y + corners[2].*field * weights.z;
        };
        const Corner point{blend(&Corner::position),
                           Direction(blend(&Corner::normal)),
                           {},
                           blend(&Corner::color),
                           blend(&Corner::glow)};
        return {_lighting.Shade(point, triangle.normal, *triangle.face.material, _lens.RayThrough(at).direction), 1};
    }

    Vec4 Backdrop(Vec2 at) const {
        Vec4 color{0};
        if (!_shot.background.empty()) {
            // Row 0 is the top, so it takes the last colour of the list.
            color = {glm::mix(_shot.background.back(), _shot.background.front(), at.y / static_cast<float>(_size.y)),
                     1};
        }
        if (_shot.shadow <= 0) return color;
        const Engine::Ray ray = _lens.RayThrough(at);
        // Such a ray never comes down to the ground; this also keeps the division below from
        // meeting a zero.
        if (ray.direction.y >= 0) return color;
        // At density 2 the fade spans 16 pixels, so a point 4 pixels from the edge keeps a quarter
        // of the shadow.
        const Vec2 toEdge = glm::min(at, Vec2(_size) - at) / (SHADOW_EDGE_FADE * _shot.density);
        const float fade = std::min({toEdge.x, toEdge.y, 1.0F});
        const float shadow = _lighting.GroundShadow(ray.At(-ray.origin.y / ray.direction.y));
        return Over(Vec4(SHADOW_COLOR, 1) * (shadow * _shot.shadow * fade), color);
    }

    /// How much of a pixel the picture's rounded corners leave.
    float Inside(Vec2 at) const {
        const float radius = _shot.corner * _shot.density;
        if (radius <= 0) return 1;
        const Vec2 half = Vec2(_size) / 2.0F;
        // The distance past the inner rectangle is compared with the radius, over a ramp one pixel
        // wide. With radius 12 in a 100 x 100 picture, the pixel centre (0.5, 50) gives 12.5 -
        // 11.5 = 1, but (0.5, 0.5) gives 12.5 - 16.3, hence 0.
        return std::clamp(radius + 0.5F - glm::length(glm::max(glm::abs(at - half) - half + radius, 0.0F)), 0.0F, 1.0F);
    }

    const Shot& _shot;
    // Must stay ahead of the lighting and the size, whose initialisers use it.
    Lens _lens;
    Lighting _lighting;
    glm::ivec2 _size;
    std::vector<Triangle> _triangles;
    std::vector<Sample> _samples;
};

}  // namespace

Engine::SpriteData RenderSprite(const Faces& scene, const Shot& shot) {
    // The triangulated scene is a temporary that lives until Paint has returned.
    return Painter(Triangulated(scene), shot).Paint();
}

}  // namespace Bake
