/*
 * Builds closed solids as polygons of a Surface, in two ways. The extruded, turned, swept and
 * tubular solids each collect a list of rings and pass it to Surface::FromRings, which joins
 * neighbouring rings by index and caps or loops the ends. The rings of one solid must therefore
 * hold equally many points in the same order around. The geodesic ball needs no rings: it adds
 * triangles one by one and relies on AddPolygon to merge their shared corners. Whether the winding
 * faces in or out is left open here, as Surface::Shade settles it, but it must agree within a
 * solid.
 */
#include "bake/model/geometry/Solids.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace Bake::Solids {
namespace {

using Ring = Surface::Ring;

Ring Raised(Ring ring, float height) {
    for (Vec3& point : ring) {
        point.y += height;
    }
    return ring;
}

/// The rings of a bevel, from the wall to the cap; the cap lies at `capHeight`, and `outwards` is 1 or -1.
std::vector<Ring> BevelRings(const Outline& outline, float size, int steps, float capHeight, float outwards) {
    // Without a bevel a single ring serves as both the edge of the wall and that of the cap.
    if (size <= 0) return {Raised(outline.Points(), capHeight)};
    std::vector<Ring> rings;
    for (int step = 0; step <= steps; ++step) {
        // A quarter circle from the wall (inset 0, `size` away from the cap) to the cap (inset
        // `size`). With size 2, two steps and a cap at 10, the upper rings have insets 0, 0.59 and
        // 2 at heights 8, 9.41 and 10.
        const Vec3 turn = OnCircle(90 * static_cast<float>(step) / static_cast<float>(steps), size);
        rings.push_back(Raised(outline.Points(size - turn.z), capHeight - outwards * (size - turn.x)));
    }
    return rings;
}

/// A whole circle has a flat side towards +z, so that four sides make a square.
std::vector<float> Turns(int sides, float arcDegrees) {
    const bool isWhole = arcDegrees >= 360;
    const float step = arcDegrees / static_cast<float>(sides);
    std::vector<float> turns;
    turns.reserve(sides + 1);
    // A slice needs one turn more than it has sides, for its far edge; in a whole circle that turn
    // would repeat the first. Four sides of 360 degrees give 45, 135, 225 and 315; two sides of 90
    // give -45, 0 and 45.
    for (int side = 0; side < sides + (isWhole ? 0 : 1); ++side) {
        turns.push_back(step * static_cast<float>(side) + (isWhole ? step : -arcDegrees) / 2);
    }
    return turns;
}

Vec3 Turned(Vec2 profilePoint, float degrees) {
    return OnCircle(degrees, profilePoint.x) + Engine::UP * profilePoint.y;
}

// Splits a triangle into four, `times` over, giving 4^times pieces. The corners must already have
// length 1; Direction pushes the midpoints out to the same ball. Triangles that share an edge work
// out the same midpoint, so no gap opens between them.
void Subdivide(Surface& surface, Vec3 a, Vec3 b, Vec3 c, int times) {
    if (times == 0) {
        surface.AddPolygon({a, b, c});
        return;
    }
    const Vec3 ab = Direction(a + b);
    const Vec3 bc = Direction(b + c);
    const Vec3 ca = Direction(c + a);
    // These keep the parent's winding, which the surface needs to be consistent.
    for (const auto& [p, q, r] : {std::array{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}}) {
        Subdivide(surface, p, q, r, times - 1);
    }
}

// The mean of the directions into and out of a point, regardless of the lengths of the two pieces.
// At an open end the missing neighbour is the point itself, so that side adds no direction of its
// own.
Vec3 TangentAt(const std::vector<Vec3>& path, size_t index, bool closed) {
    const size_t count = path.size();
    const Vec3 before = index > 0 || closed ? path[(index + count - 1) % count] : path[index];
    const Vec3 after = index + 1 < count || closed ? path[(index + 1) % count] : path[index];
    return Direction(Direction(path[index] - before) + Direction(after - path[index]));
}

}  // namespace

Surface Extrusion(const Outline& outline, float height, const Bevel& bevel) {
    // Bevels too tall for the solid shrink in proportion: 1 and 3 on a height of 1 become 0.25 and
    // 0.75. Their wall rings then meet, and the band between them vanishes in AddPolygon.
    const float fit = bevel.bottom + bevel.top > height ? height / (bevel.bottom + bevel.top) : 1;
    std::vector<Ring> rings = BevelRings(outline, bevel.bottom * fit, bevel.steps, 0, -1);
    // BevelRings runs from wall to cap, but the stack has to begin with the bottom cap.
    std::ranges::reverse(rings);
    std::ranges::move(BevelRings(outline, bevel.top * fit, bevel.steps, height, 1), std::back_inserter(rings));
    return Surface::FromRings(rings);
}

Surface Lathe(const std::vector<Vec2>& profile, int sides, float arcDegrees) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        for (const float degrees : Turns(sides, arcDegrees)) {
            ring.push_back(Turned(point, degrees));
        }
        // A slice is closed through the axis, like a piece of cake. At 180 degrees the straight
        // edge between the two ends already passes through it.
        if (arcDegrees < 360 && arcDegrees != 180) ring.push_back(Engine::UP * point.y);
    }
    return Surface::FromRings(rings);
}

Surface Sweep(const std::vector<Vec2>& profile, int sides, float arcDegrees) {
    std::vector<Ring> rings;
    for (const float degrees : Turns(sides, arcDegrees)) {
        Ring& ring = rings.emplace_back();
        for (const Vec2 point : profile) {
            ring.push_back(Turned(point, degrees));
        }
    }
    // Here a ring is the whole profile at one turn, so a slice's two cut faces are the caps, and a
    // full turn has none.
    return Surface::FromRings(rings, arcDegrees >= 360);
}

Surface Tube(const std::vector<Vec3>& path, Vec2 radii, int sides, bool closed) {
    constexpr float STEEP = 0.99F;
    Vec3 tangent = TangentAt(path, 0, closed);
    // The cross product with UP shrinks to nothing as the path nears the vertical, so a steep
    // start takes FORWARD instead.
    Vec3 across = Direction(glm::cross(tangent, std::abs(tangent.y) < STEEP ? Engine::UP : Engine::FORWARD));
    std::vector<Ring> rings;
    for (size_t index = 0; index < path.size(); ++index) {
        // Carrying the frame along by the smallest turn keeps the tube from twisting.
        const Vec3 next = TangentAt(path, index, closed);
        across = Direction(Engine::Quat(tangent, next) * across);
        tangent = next;
        // The share counts points, not length: from 1 to 2 over five points, the second has 1.25
        // however far along it lies.
        const float radius =
            glm::mix(radii.x, radii.y, static_cast<float>(index) / static_cast<float>(path.size() - 1));
        Ring& ring = rings.emplace_back();
        for (const float degrees : Turns(sides, 360)) {
            const Vec3 turn = OnCircle(degrees, radius);
            ring.push_back(path[index] + across * turn.x + glm::cross(across, tangent) * turn.z);
        }
    }
    return Surface::FromRings(rings, closed);
}

Surface Geodesic(int subdivisions) {
    // An icosahedron: two poles and two staggered rings of five.
    const auto point = [](int step) {
        // Even steps lie on the upper ring and odd ones on the lower, 36 degrees apart. Radius 2
        // at height 1 is the proportion of an icosahedron. The remainder makes step 10 exactly
        // step 0.
        return Direction(OnCircle(36 * static_cast<float>(step % 10), 2) + Vec3(0, step % 2 == 0 ? 1 : -1, 0));
    };
    Surface surface;
    // Five passes of four triangles: one at the upper pole, two in the belt and one at the lower
    // pole.
    for (int step = 0; step < 10; step += 2) {
        Subdivide(surface, Engine::UP, point(step), point(step + 2), subdivisions);
        Subdivide(surface, point(step), point(step + 1), point(step + 2), subdivisions);
        Subdivide(surface, point(step + 1), point(step + 3), point(step + 2), subdivisions);
        Subdivide(surface, -Engine::UP, point(step + 3), point(step + 1), subdivisions);
    }
    return surface;
}

}  // namespace Bake::Solids
