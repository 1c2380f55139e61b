/*
 * Turns the points and figures of a shape's description into knots and outlines, checking counts
 * on the way. Closed is the entry for whole figures and uses the other functions for corners,
 * sides and point lists.
 */
#include "bake/model/language/Figures.h"

#include <fmt/format.h>

namespace Bake::Figures {
namespace {

constexpr int MAX_STEPS = 32;
constexpr int MAX_SIDES = 256;
constexpr int CIRCLE_SIDES = 12;

}  // namespace

int Steps(const Value& shape) {
    return shape.GetCount("steps", 1, 1, MAX_STEPS);
}

int Sides(const Value& shape, int fallback) {
    // A slice can do with one side, but a whole turn needs three to enclose an area.
    return shape.GetCount("sides", fallback, shape.Find("arc") ? 1 : 3, MAX_SIDES);
}

std::vector<Knot> Knots(const Value& points, const Value& shape, size_t dimensions, size_t minCount) {
    const float round = shape.Get("round", 0);
    std::vector<Knot> knots;
    for (const Value& item : points.Items()) {
        const std::vector<float> n = item.Numbers(dimensions, dimensions + 1);
        const Vec3 point = dimensions == 2 ? Vec3(n[0], 0, n[1]) : Vec3(n[0], n[1], n[2]);
        // A point equal to the one before it is skipped, rounding included, as an edge without
        // length has no direction. The minimum below therefore counts what is left.
        if (knots.empty() || knots.back().point != point)
            knots.push_back({point, n.size() > dimensions ? n.back() : round});
    }
    if (knots.size() < minCount) points.Fail(fmt::format("expected at least {} different points", minCount));
    return knots;
}

Outline Closed(const Value& figure, const Value& shape) {
    if (figure.IsList()) return {Knots(figure, shape, 2, 3), Steps(shape)};
    figure.AllowOnly("circle rect star");
    if (const auto radii = figure.Find("circle")) return Outline::Ellipse(radii->Pair(), Sides(shape, CIRCLE_SIDES));
    if (const auto size = figure.Find("rect"))
        return Outline::Rectangle(size->Pair(), shape.Get("round", 0), Steps(shape));
    const Value star = figure.At("star");
    const Vec3 measures = star.Triple();
    // The tips are read again from the list as a count, so that their range is checked.
    return Outline::Star(star.Items().front().Count(2, MAX_SIDES), measures.y, measures.z);
}

}  // namespace Bake::Figures
