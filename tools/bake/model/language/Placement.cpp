/*
 * Decides how many copies a shape has and where each stands. CopiesOf multiplies a shape by
 * `each`, `repeat` and `scatter`, binding counters and giving each copy a seed; AtEachPoint splits
 * a copy over the points of its `at`; Place finally moves the built faces. Between those steps the
 * caller builds the faces, because counters and seeds may change them from copy to copy. Offsets
 * are kept as matrices relative to `at` and are applied only in Place.
 */
#include "bake/model/language/Placement.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bake/model/geometry/Outline.h"
#include "bake/model/language/Directions.h"

namespace Bake::Placement {
namespace {

constexpr int MAX_COPIES = 10'000;
// Tries allowed for each wanted point, rejected ones included.
constexpr int SCATTER_TRIES = 60;

using Copies = std::vector<Copy>;

Mat4 Shift(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 Turn(float degrees, Vec3 axis = Engine::UP) {
    return glm::mat4_cast(Engine::AngleAxis(degrees, axis));
}

// Mixing the index into the seed gives each copy its own chance, yet the same one in every run.
Value Numbered(const Value& shape, int index, int count) {
    return shape.With("i", static_cast<float>(index))
        .With("n", static_cast<float>(count))
        .WithSeed(Dice::Mix(shape.Seed(), index));
}

Copies Each(const Value& shape, const Value& list) {
    const std::vector<Value> items = list.Items();
    Copies copies;
    for (const Value& item : items) {
        copies.push_back(
            {Numbered(shape, static_cast<int>(copies.size()), static_cast<int>(items.size())).With("it", item)});
    }
    return copies;
}

Copies Ring(const Value& shape, const Value& ring) {
    ring.AllowOnly("ring radius arc axis");
    const int count = ring.At("ring").Count(0, MAX_COPIES);
    const float arc = ring.Get("arc", 360);
    // A full circle divides by the count, as its end meets its start: 4 copies stand 90 degrees
    // apart. An open arc has copies at both ends, so 4 over 180 degrees stand 60 apart. The lower
    // limit of 1 covers rings of no or one copy.
    const float step = arc / static_cast<float>(std::max(1, arc >= 360 ? count : count - 1));
    const int axis = Directions::AxisOf(ring);
    // The direction must be at right angles to the axis, hence another one for a ring about y.
    const Mat4 outwards = Shift((axis == 1 ? Engine::FORWARD : Engine::UP) * ring.Get("radius", 0));
    Copies copies;
    for (int index = 0; index < count; ++index) {
        const Mat4 turn = Turn(step * static_cast<float>(index), Mat4(1)[axis]);
        // Pushed out first and turned afterwards, so each copy also turns with its place on the
        // ring.
        copies.push_back({Numbered(shape, index, count), turn * outwards});
    }
    return copies;
}

Copies Line(const Value& shape, int count, Vec3 step, bool isCentered) {
    // Centred, 4 copies start at -1.5 steps and end at 1.5; a single one stays in the middle.
    const float first = isCentered ? static_cast<float>(1 - count) / 2 : 0;
    Copies copies;
    for (int index = 0; index < count; ++index) {
        copies.push_back({Numbered(shape, index, count), Shift(step * (first + static_cast<float>(index)))});
    }
    return copies;
}

Copies Grid(const Value& shape, const Value& counts, Vec3 step, bool isCentered) {
    const Vec3 size = glm::max(glm::round(counts.Triple()), 0.0F);
    // Checked as floats, before the product is formed in whole numbers, where it could overflow.
    if (size.x * size.y * size.z > MAX_COPIES) counts.Fail(fmt::format("more than {} copies", MAX_COPIES));
    const glm::ivec3 whole = size;
    const int count = whole.x * whole.y * whole.z;
    const Vec3 first = isCentered ? (1.0F - size) / 2.0F : Vec3(0);
    Copies copies;
    for (int index = 0; index < count; ++index) {
        // Counts along x first, then y, then z: in a grid of 3 by 2 by 2, index 7 is the cell (1,
        // 0, 1).
        const Vec3 cell(index % whole.x, index / whole.x % whole.y, index / (whole.x * whole.y));
        // Replaces the running `i` by the cell's column, while `n` stays the total and the seed
        // still follows the running index.
        const Value numbered = Numbered(shape, index, count).With("i", cell.x).With("j", cell.y).With("k", cell.z);
        copies.push_back({numbered, Shift(step * (first + cell))});
    }
    return copies;
}

Copies Repeat(const Value& shape, const Value& repeat) {
    // A bare number leaves all copies in one place; they differ by their counters and seeds, which
    // `at` or other keys may use.
    if (!repeat.IsMap()) return Line(shape, repeat.Count(0, MAX_COPIES), Vec3(0), false);
    if (repeat.Find("ring")) return Ring(shape, repeat);
    repeat.AllowOnly("count step center");
    const Value count = repeat.At("count");
    const auto stepValue = repeat.Find("step");
    const Vec3 step = stepValue ? stepValue->Triple() : Vec3(0);
    const bool isCentered = repeat.Flag("center");
    return count.IsList() ? Grid(shape, count, step, isCentered)
                          : Line(shape, count.Count(0, MAX_COPIES), step, isCentered);
}

std::vector<Engine::Rect> AvoidedAreas(const Value& scatter) {
    std::vector<Engine::Rect> areas;
    if (const auto list = scatter.Find("avoid")) {
        for (const Value& area : list->Items()) {
            const std::vector<float> n = area.Numbers(4, 4);
            areas.push_back(Engine::Rect::FromCenter({n[0], n[1]}, {n[2], n[3]}));
        }
    }
    return areas;
}

/// Fewer than `count` when the gap leaves no room for more.
std::vector<Vec2> ScatteredPoints(const Value& scatter, int count, Dice& dice) {
    const auto radius = scatter.Find("radius");
    // Half the extent on each side of the origin: `area` gives the full size and is halved,
    // `radius` already is a half.
    const Vec2 reach = radius ? radius->Pair() : scatter.At("area").Pair() / 2.0F;
    const float gap = scatter.Get("gap", 0);
    const std::vector<Engine::Rect> avoided = AvoidedAreas(scatter);
    std::vector<Vec2> points;
    // Draws points and throws away the unsuitable ones. Each rejection uses up a try, so the loop
    // ends even when the area is full.
    for (int tries = count * SCATTER_TRIES; tries > 0 && std::ssize(points) < count; --tries) {
        // Braces fix the order of the two draws, x before z, so a seed gives the same points
        // everywhere.
        const Vec2 unit{dice.Spread(1), dice.Spread(1)};
        const Vec2 point = unit * reach;
        // Tested before the stretch by `reach`, so two different radii make an ellipse.
        if (radius && glm::length(unit) > 1) continue;
        if (std::ranges::any_of(avoided, [&](const Engine::Rect& area) { return area.Contains(point); })) continue;
        if (std::ranges::any_of(points, [&](Vec2 other) { return glm::distance(other, point) < gap; })) continue;
        points.push_back(point);
    }
    return points;
}

Copies Scatter(const Value& shape, const Value& scatter) {
    scatter.AllowOnly("count area radius gap avoid scale turn");
    Dice dice(scatter.Seed());
    // All points are drawn before the first turn or scale, so changing those settings does not
    // move the points.
    const std::vector<Vec2> points = ScatteredPoints(scatter, scatter.At("count").Count(0, MAX_COPIES), dice);
    const auto scaleValue = scatter.Find("scale");
    const Vec2 scales = scaleValue ? scaleValue->Pair() : Vec2(1);
    const float turn = scatter.Get("turn", 360);
    Copies copies;
    for (const Vec2 point : points) {
        const Mat4 turned = Shift({point.x, 0, point.y}) * Turn(dice.Spread(turn / 2));
        // `n` is the number of points found, which may be less than the number asked for.
        copies.push_back({Numbered(shape, static_cast<int>(copies.size()), static_cast<int>(points.size())),
                          glm::scale(turned, Vec3(dice.Range(scales.x, scales.y)))});
    }
    return copies;
}

// Without `at` there is one position, the origin. A list of numbers is one point and a list of
// lists several; an empty list has none, so Place then returns nothing.
std::vector<Vec3> Positions(const Value& shape) {
    const auto at = shape.Find("at");
    if (!at) return {Vec3(0)};
    const std::vector<Value> items = at->Items();
    if (!items.empty() && !items.front().IsList()) return {at->Triple()};
    std::vector<Vec3> positions;
    std::ranges::transform(items, std::back_inserter(positions), &Value::Triple);
    return positions;
}

// Scales first, then applies `rotate`, then `turn`. Negative factors are allowed, but a 0 would
// flatten the shape.
Mat4 Attitude(const Value& shape) {
    Mat4 matrix = Turn(shape.Get("turn", 0));
    if (const auto rotate = shape.Find("rotate")) {
        if (!rotate->IsList()) rotate->Fail("'rotate' takes three angles; 'turn' takes the one about y");
        matrix *= glm::mat4_cast(Engine::FromEuler(rotate->Triple()));
    }
    if (const auto scale = shape.Find("scale")) {
        const Vec3 factors = scale->Triple();
        if (factors.x * factors.y * factors.z == 0) scale->Fail("a scale must not be 0");
        matrix = glm::scale(matrix, factors);
    }
    return matrix;
}

// Takes the faces by value, so that Place can pass the same list as source and target.
void AppendMoved(Faces& all, Faces faces, const Mat4& matrix) {
    Transform(faces, matrix);
    Append(all, std::move(faces));
}

}  // namespace

std::vector<Copy> CopiesOf(const Value& shape) {
    const auto seed = shape.Find("seed");
    Copies copies{{seed ? shape.WithSeed(static_cast<int64_t>(seed->Number())) : shape}};
    // Each step multiplies the copies of the one before: `each` over 2 items with `repeat: 3`
    // gives 6. A setting is read from the copy already made, so `repeat` may use `it` and
    // `scatter` may use `i`. Offsets of later steps apply inside earlier ones.
    for (const auto& [key, multiply] : {std::pair{"each", &Each}, {"repeat", &Repeat}, {"scatter", &Scatter}}) {
        Copies more;
        for (const Copy& outer : copies) {
            const auto setting = outer.shape.Find(key);
            for (const Copy& inner : setting ? multiply(outer.shape, *setting) : Copies{{outer.shape}}) {
                more.push_back({inner.shape, outer.offset * inner.offset});
            }
        }
        copies = std::move(more);
    }
    return copies;
}

std::vector<Copy> AtEachPoint(const Copy& copy, const Value& named) {
    Copies copies{copy};
    // The first point keeps the copy's seed and only further ones get a new one, so a shape with a
    // single point is unaffected.
    for (size_t point = 1, count = Positions(named).size(); point < count; ++point) {
        copies.push_back({copy.shape.WithSeed(Dice::Mix(copy.shape.Seed(), point)), copy.offset, point});
    }
    return copies;
}

Faces Place(const Faces& faces, const Copy& copy) {
    const Mat4 local = copy.offset * Attitude(copy.shape);
    const std::vector<Vec3> positions = Positions(copy.shape);
    Faces placed;
    // The shape is scaled and turned, then moved by its offset, then to its point. The check is
    // needed because `at` is worked out again under this copy's own seed, and random names may
    // give it fewer points than were counted.
    if (copy.point < positions.size()) AppendMoved(placed, faces, Shift(positions[copy.point]) * local);
    if (const auto mirror = copy.shape.Find("mirror")) {
        for (const std::string& word : mirror->Words()) {
            Vec3 flip{1};
            flip[Directions::Axis(word, *mirror)] = -1;
            // Mirrors across the parent's planes, after the move: a shape at x = 2 gains a twin at
            // x = -2. The original stays and each word doubles the faces, so two words give four.
            AppendMoved(placed, placed, glm::scale(Mat4(1), flip));
        }
    }
    return placed;
}

}  // namespace Bake::Placement
