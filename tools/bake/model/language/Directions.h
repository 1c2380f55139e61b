#pragma once

#include "bake/model/language/Value.h"

/// The words of a model that stand for axes and sides.
namespace Bake::Directions {

/// 0, 1 or 2 for "x", "y" or "z".
int Axis(const std::string& word, const Value& place);
/// The `axis` key of a shape; y without one.
int AxisOf(const Value& shape);
/// Lays what was built along y on that axis. Its x and z become z and y for the x axis, x and y for the z axis.
Mat4 Onto(int axis);

/// The outward normal of "top", "bottom", "left", "right", "front" (+z) or "back".
Vec3 Side(const std::string& word, const Value& place);
/// As Side, and two for "sides" (left and right) or "ends" (front and back), four for "walls".
std::vector<Vec3> Sides(const std::string& word, const Value& place);

}  // namespace Bake::Directions
