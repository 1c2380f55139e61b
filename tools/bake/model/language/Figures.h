#pragma once

#include "bake/model/geometry/Outline.h"
#include "bake/model/language/Value.h"

/// Reads the two-dimensional parts of a shape. A figure's [a, b] becomes the point (a, 0, b).
namespace Bake::Figures {

/// The pieces of each rounded corner.
int Steps(const Value& shape);
int Sides(const Value& shape, int fallback);
/// Points of `dimensions` numbers, each with an optional rounding that replaces the shape's `round`.
std::vector<Knot> Knots(const Value& points, const Value& shape, size_t dimensions, size_t minCount);
/// A list of points, `{circle: r}`, `{rect: [a, b]}` or `{star: [tips, outer, inner]}`.
Outline Closed(const Value& figure, const Value& shape);

}  // namespace Bake::Figures
