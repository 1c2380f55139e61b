/*
 * Builds the basic shapes by name. Two tables map each kind to its builder and the keys it allows;
 * KeysOf serves the check of a shape's keys, and Build then runs the builder. A solid comes as a
 * Surface in its own space, is deformed by Deform and becomes faces when it is shaded with a
 * crease angle, whereas a flat shape comes as finished faces and skips both steps. Most round
 * solids share one route: a profile of radius and height, turned about y and then laid onto the
 * chosen axis.
 */
#include "bake/model/language/Shapes.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/model/geometry/Solids.h"
#include "bake/model/language/Directions.h"
#include "bake/model/language/Figures.h"
#include "bake/model/language/Flats.h"

namespace Bake::Shapes {
namespace {

/// Wide enough that six sides already make a round thing.
constexpr float SMOOTH = 62;
// Neighbouring sides of a triangle turn by 120 degrees, so even a torus with the fewest rings
// stays below this.
constexpr float ALWAYS_SMOOTH = 125;
// Also the lowest crease that Build passes on, whatever the shape asks for.
constexpr float FACETED = 1;

constexpr int ROUND_SIDES = 10;
constexpr int BALL_SIDES = 8;
constexpr int TUBE_SIDES = 6;
// Limits the rings of round solids and the steps of a bevel alike.
constexpr int MAX_RINGS = 64;
constexpr int MAX_DETAIL = 4;
constexpr float TUBE_RADIUS = 0.05F;
constexpr float BLOB_ROUGHNESS = 0.12F;

Vec3 Size(const Value& value) {
    const Vec3 size = value.Triple();
    if (std::min({size.x, size.y, size.z}) <= 0) value.Fail("a size must be above 0");
    return size;
}

// Two sizes, for the bottom and the top edge. Without `bevelSteps` the bevel takes as many steps
// as the other roundings of the shape.
Solids::Bevel BevelOf(const Value& shape) {
    const auto bevel = shape.Find("bevel");
    const Vec2 sizes = bevel ? bevel->Pair() : Vec2(0);
    return {sizes.x, sizes.y, shape.GetCount("bevelSteps", Figures::Steps(shape), 1, MAX_RINGS)};
}

// The shift is added before the matrix is applied, so it is measured along the surface's own axes.
Surface Moved(Surface surface, const Mat4& matrix, Vec3 shift = Vec3(0)) {
    for (Vec3& point : surface.Points()) {
        point = matrix * Vec4(point + shift, 1);
    }
    return surface;
}

Surface Stretched(Surface surface, Vec3 scale) {
    return Moved(std::move(surface), glm::mat3(scale.x, 0, 0, 0, scale.y, 0, 0, 0, scale.z));
}

Surface OnAxis(Surface surface, const Value& shape) {
    return Moved(std::move(surface), Directions::Onto(Directions::AxisOf(shape)));
}

/// Upright it stands on its origin; lying, it is centred on it.
Surface StandingOrLying(Surface surface, float length, const Value& shape) {
    const int axis = Directions::AxisOf(shape);
    // A length of 2 runs from 0 to 2 upright. Lying, it is first shifted to run from -1 to 1 and
    // then turned onto its axis.
    return Moved(std::move(surface), Directions::Onto(axis), {0, axis == 1 ? 0 : -length / 2, 0});
}

Surface Turned(const std::vector<Vec2>& profile, const Value& shape, int sides) {
    return Solids::Lathe(profile, Figures::Sides(shape, sides), shape.Get("arc", 360));
}

// Figures are drawn on the ground, so x becomes the radius and z the height; y is dropped.
std::vector<Vec2> Profile(const std::vector<Vec3>& points) {
    std::vector<Vec2> profile;
    profile.reserve(points.size());
    for (const Vec3 point : points) {
        profile.emplace_back(point.x, point.z);
    }
    return profile;
}

Surface Box(const Value& main, const Value& shape) {
    const Vec3 size = Size(main);
    const Solids::Bevel bevel = BevelOf(shape);
    // Unless `round` says otherwise, the upright edges are rounded by the larger of the two
    // bevels.
    const float round = shape.Get("round", std::max(bevel.bottom, bevel.top));
    return Solids::Extrusion(Outline::Rectangle({size.x, size.z}, round, Figures::Steps(shape)), size.y, bevel);
}

Surface Extrude(const Value& main, const Value& shape) {
    const float depth = shape.At("depth").Number();
    return StandingOrLying(Solids::Extrusion(Figures::Closed(main, shape), depth, BevelOf(shape)), depth, shape);
}

Surface Cylinder(const Value& main, const Value& shape) {
    // Bottom radius, height and perhaps a top radius, which otherwise equals the bottom one: [2,
    // 3, 1] narrows from 2 to 1 over a height of 3.
    const std::vector<float> n = main.Numbers(2, 3);
    const float height = n[1];
    const Solids::Bevel bevel = BevelOf(shape);
    // The first and last knot lie on the axis and only give the bevels a flat side to curve into.
    // They are cut off again before the profile is turned.
    const std::vector<Knot> knots{{{0, 0, 0}},
                                  {{n[0], 0, 0}, bevel.bottom},
                                  {{n.size() > 2 ? n[2] : n[0], 0, height}, bevel.top},
                                  {{0, 0, height}}};
    const std::vector<Vec2> profile = Profile(Rounded(knots, bevel.steps, false));
    return StandingOrLying(Turned({profile.begin() + 1, profile.end() - 1}, shape, ROUND_SIDES), height, shape);
}

Surface Cone(const Value& main, const Value& shape) {
    const Vec2 size = main.Pair();
    return StandingOrLying(Turned({{size.x, 0}, {0, size.y}}, shape, BALL_SIDES), size.y, shape);
}

// Turns an arc from `fromLatitude` up to the pole at 90 degrees, so -90 gives a whole ball and 0
// the upper half.
Surface Ball(const Value& main, const Value& shape, float fromLatitude) {
    const float sides = static_cast<float>(Figures::Sides(shape, BALL_SIDES));
    // Keeps rings about as tall as the sides are wide: with 8 sides, a sphere gets 8 * 180 / 360 +
    // 1 = 5 rings and a dome 3.
    const int rings = shape.GetCount("rings", static_cast<int>(sides * (90 - fromLatitude) / 360) + 1, 1, MAX_RINGS);
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const Vec3 turn = OnCircle(glm::mix(fromLatitude, 90.0F, static_cast<float>(ring) / static_cast<float>(rings)));
        profile.emplace_back(turn.z, turn.x);
    }
    // Stretched after it is laid onto its axis, so the three sizes always refer to x, y and z of
    // the shape.
    return Stretched(OnAxis(Turned(profile, shape, BALL_SIDES), shape), Size(main));
}

Surface Sphere(const Value& main, const Value& shape) {
    return Ball(main, shape, -90);
}

Surface Dome(const Value& main, const Value& shape) {
    return Ball(main, shape, 0);
}

Surface Blob(const Value& main, const Value& shape) {
    Surface surface = Solids::Geodesic(shape.GetCount("detail", 0, 0, MAX_DETAIL));
    const float lumps = shape.Get("lumps", BLOB_ROUGHNESS);
    Dice dice(main.Seed());
    for (Vec3& point : surface.Points()) {
        // Moves a point along its line from the centre. This happens before the stretch, so the
        // lumps grow with the size.
        point *= 1 + dice.Spread(lumps);
    }
    return Stretched(std::move(surface), Size(main));
}

// For profiles that are closed loops and need not touch the axis; Turned takes the open ones.
Surface Swept(const std::vector<Vec2>& profile, const Value& shape) {
    return OnAxis(Solids::Sweep(profile, Figures::Sides(shape, ROUND_SIDES), shape.Get("arc", 360)), shape);
}

Surface Torus(const Value& main, const Value& shape) {
    const Vec2 radii = main.Pair();
    const int rings = shape.GetCount("rings", TUBE_SIDES, 3, MAX_RINGS);
    std::vector<Vec2> profile = Profile(Outline::Ellipse(Vec2(radii.y), rings).Points());
    for (Vec2& point : profile) {
        // The loop is drawn around the origin and then moved out to the ring: radii of 1 and 0.2
        // keep it between 0.8 and 1.2 from the axis.
        point.x += radii.x;
    }
    return Swept(profile, shape);
}

Surface Lathe(const Value& main, const Value& shape) {
    const bool closed = shape.Flag("closed");
    const auto profile = Profile(Rounded(Figures::Knots(main, shape, 2, 2), Figures::Steps(shape), closed));
    return closed ? Swept(profile, shape) : OnAxis(Turned(profile, shape, ROUND_SIDES), shape);
}

/// One section of a loft: [position, width, from, to], and perhaps its own rounding.
Surface::Ring Section(const Value& section, const Value& shape) {
    constexpr float THINNEST = 1e-5F;
    const std::vector<float> n = section.Numbers(4, 5);
    // `from` and `to` may come in either order. The lower limit lets a section shrink to a line or
    // a point without an outline of size 0.
    const Vec2 size = glm::max(Vec2(n[1], std::abs(n[3] - n[2])), THINNEST);
    const auto figure = shape.Find("outline");
    // A fifth number overrides the shape's `round` for this section alone.
    const float round = std::max(THINNEST, n.size() > 4 ? n[4] : shape.Get("round", 0));
    Surface::Ring ring =
        (figure ? Figures::Closed(*figure, shape) : Outline::Rectangle(size, round, Figures::Steps(shape))).Points();
    for (Vec3& point : ring) {
        // A custom outline is scaled by width and depth here, while the rectangle already has its
        // size. Section [2, 1, -1, 3] lies at height 2, is 1 wide and 4 deep, and has its middle
        // at z = 1.
        point = point * (figure ? Vec3(size.x, 1, size.y) : Vec3(1)) + Vec3(0, n[0], (n[2] + n[3]) / 2);
    }
    return ring;
}

Surface Loft(const Value& main, const Value& shape) {
    std::vector<Surface::Ring> rings;
    for (const Value& section : main.Items()) {
        rings.push_back(Section(section, shape));
    }
    // A surface spans the space between rings, so one section alone makes none.
    if (rings.size() < 2) main.Fail("a loft needs at least 2 sections");
    return OnAxis(Surface::FromRings(rings), shape);
}

// The path itself says where the tube runs, so there is no axis to turn it onto.
Surface Tube(const Value& main, const Value& shape) {
    const bool closed = shape.Flag("closed");
    const auto radius = shape.Find("radius");
    return Solids::Tube(Rounded(Figures::Knots(main, shape, 3, 2), Figures::Steps(shape), closed),
                        radius ? radius->Pair() : Vec2(TUBE_RADIUS), Figures::Sides(shape, TUBE_SIDES), closed);
}

Surface Roof(const Value& main, const Value& shape) {
    const Vec3 size = Size(main);
    const auto ridge = shape.Find("ridge");
    const bool alongZ = ridge && Directions::Axis(ridge->Text(), *ridge) == 2;
    // The roof is built with its ridge along x and turned at the end, so length and width are
    // swapped beforehand for a ridge along z.
    const float length = alongZ ? size.z : size.x;
    const float half = (alongZ ? size.x : size.z) / 2;
    // At half the length the two peaks meet in one point. With length 4 and hip 3, the hip becomes
    // 2 and both peaks lie at x = 0.
    const float hip = std::min(shape.Get("hip", 0), length / 2);
    const float thickness = shape.Get("thickness", 0);
    const auto gable = [&](float sign) {
        const float x = sign * length / 2;
        const Vec3 peak{x - sign * hip, size.y, 0};
        // Without thickness a gable is a plain triangle and the roof is solid down to its base.
        if (thickness <= 0) return Surface::Ring{{x, 0, -half}, peak, {x, 0, half}};
        const Vec3 up = Engine::UP * thickness;
        // With thickness the ring follows both slopes on top and returns beneath them, leaving the
        // space below the roof open. The thickness is measured straight up, not at right angles to
        // the slope.
        return Surface::Ring{{x, 0, -half}, {x, thickness, -half}, peak + up, {x, thickness, half}, {x, 0, half}, peak};
    };
    const Mat4 turn = alongZ ? Mat4(glm::mat3(Engine::FORWARD, Engine::UP, Engine::RIGHT)) : Mat4(1);
    return Moved(Surface::FromRings({gable(-1), gable(1)}), turn);
}

/// Tapers, shears and roughens a solid. The first two grow from nothing at its bottom to their full amount at its top.
void Deform(Surface& surface, const Value& shape) {
    // Measured once, before any point moves, so each point is judged by the original shape.
    const Bounds extent = surface.Extent();
    const auto taperValue = shape.Find("taper");
    const auto shearValue = shape.Find("shear");
    const Vec2 taper = taperValue ? taperValue->Pair() : Vec2(1);
    const Vec2 shear = shearValue ? shearValue->Pair() : Vec2(0);
    const float rough = shape.Get("rough", 0);
    // The middle of the solid before tapering, shearing and roughening, so these may leave the
    // result slightly off centre.
    const Vec3 origin = shape.Flag("center") ? extent.Center() : Vec3(0);
    const Vec2 middle{extent.Center().x, extent.Center().z};
    Dice dice(shape.Seed());
    for (Vec3& point : surface.Points()) {
        const float height = extent.Size().y > 0 ? (point.y - extent.min.y) / extent.Size().y : 0;
        // With a taper of 0.5, a point 2 from the middle ends 1 from it at the top and 1.5 at half
        // height, while the bottom stays as it is.
        const Vec2 shift = ((Vec2(point.x, point.z) - middle) * (taper - 1.0F) + shear) * height;
        point += Vec3{shift.x + dice.Spread(rough), dice.Spread(rough), shift.y + dice.Spread(rough)} - origin;
    }
}

// How to build one kind of solid. `kind` is also the key that holds its main value, `keys` are
// those it allows besides SOLID_KEYS, and `crease` is the angle used when the shape gives none.
struct Solid {
    std::string_view kind;
    std::string_view keys;
    Surface (*build)(const Value& main, const Value& shape);
    float crease;
    bool keepFlats;
};

constexpr std::string_view SOLID_KEYS = "taper shear rough center crease";
// A key that a builder reads must be listed here too, or the check of the keys refuses it before
// the builder runs.
constexpr Solid SOLIDS[] = {
    {"box", "bevel bevelSteps round steps", Box, SMOOTH, true},
    {"extrude", "depth axis bevel bevelSteps round steps sides", Extrude, SMOOTH, true},
    {"cylinder", "axis sides arc bevel steps", Cylinder, SMOOTH, true},
    {"cone", "axis sides arc", Cone, SMOOTH, false},
    {"sphere", "axis sides rings arc", Sphere, SMOOTH, false},
    {"dome", "axis sides rings arc", Dome, SMOOTH, false},
    {"blob", "detail lumps", Blob, FACETED, false},
    {"torus", "axis sides rings arc", Torus, ALWAYS_SMOOTH, false},
    {"lathe", "axis sides arc round steps closed", Lathe, SMOOTH, false},
    {"loft", "axis round steps outline sides", Loft, SMOOTH, true},
    {"tube", "radius sides round steps closed", Tube, SMOOTH, false},
    {"roof", "ridge hip thickness", Roof, FACETED, false},
};

// Like Solid, but the builder returns faces directly, so there is nothing to deform or shade.
struct Flat {
    std::string_view kind;
    std::string_view keys;
    Faces (*build)(const Value& main, const Value& shape);
};

constexpr std::string_view FLAT_KEYS = "face twoSided";
constexpr Flat FLATS[] = {
    {"quad", "round steps cells", Flats::Quad},
    {"disc", "sides", Flats::Disc},
    {"polygon", "round steps sides", Flats::Polygon},
    {"strip", "width round steps closed", Flats::Strip},
};

// The result points into the table itself and stays valid; it is null for an unknown name.
template <typename Kind, size_t COUNT>
const Kind* Find(const Kind (&kinds)[COUNT], std::string_view name) {
    const Kind* found = std::ranges::find(kinds, name, &Kind::kind);
    return found != std::end(kinds) ? found : nullptr;
}

}  // namespace

bool Exists(std::string_view kind) {
    return Find(SOLIDS, kind) != nullptr || Find(FLATS, kind) != nullptr;
}

// The kind must exist, as the second lookup is used without a check. The same holds for Build.
std::string KeysOf(std::string_view kind) {
    if (const Solid* solid = Find(SOLIDS, kind)) return fmt::format("{} {}", solid->keys, SOLID_KEYS);
    return fmt::format("{} {}", Find(FLATS, kind)->keys, FLAT_KEYS);
}

Faces Build(std::string_view kind, const Value& shape) {
    const Value main = shape.At(kind);
    const Solid* solid = Find(SOLIDS, kind);
    if (solid == nullptr) return Find(FLATS, kind)->build(main, shape);
    Surface surface = solid->build(main, shape);
    Deform(surface, shape);
    // The shape's own `crease` replaces the default of its kind, but never goes below FACETED.
    return surface.Shade(std::max(FACETED, shape.Get("crease", solid->crease)), solid->keepFlats);
}

}  // namespace Bake::Shapes
