/*
 * Translates the axis and side words of a model into indices, matrices and unit vectors. Unknown
 * words are reported through the value they came from.
 */
#include "bake/model/language/Directions.h"

#include <fmt/format.h>

namespace Bake::Directions {

using Engine::FORWARD;
using Engine::RIGHT;
using Engine::UP;

int Axis(const std::string& word, const Value& place) {
    if (!IsAmong(word, "x y z")) place.Fail(fmt::format("'{}' is not x, y or z", word));
    return word.front() - 'x';
}

int AxisOf(const Value& shape) {
    const auto axis = shape.Find("axis");
    return axis ? Axis(axis->Text(), *axis) : 1;
}

// The columns are where x, y and z go. The x case is a pure rotation, but the z case swaps two
// axes and so mirrors, which reverses the winding of what it is applied to.
Mat4 Onto(int axis) {
    if (axis == 0) return glm::mat3(FORWARD, RIGHT, UP);
    if (axis == 2) return glm::mat3(RIGHT, FORWARD, UP);
    return Mat4(1);
}

Vec3 Side(const std::string& word, const Value& place) {
    if (word == "top") return UP;
    if (word == "bottom") return -UP;
    if (word == "right") return RIGHT;
    if (word == "left") return -RIGHT;
    if (word == "front") return FORWARD;
    if (word == "back") return -FORWARD;
    place.Fail(fmt::format("'{}' is not top, bottom, left, right, front or back", word));
}

// Any other word goes to Side, which fails on unknown ones.
std::vector<Vec3> Sides(const std::string& word, const Value& place) {
    if (word == "sides") return {RIGHT, -RIGHT};
    if (word == "ends") return {FORWARD, -FORWARD};
    if (word == "walls") return {RIGHT, -RIGHT, FORWARD, -FORWARD};
    return {Side(word, place)};
}

}  // namespace Bake::Directions
