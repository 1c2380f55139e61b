/*
 * Converts between quaternions and Euler angles, and measures or compares angles, vectors and
 * numbers with allowance for rounding.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr float FULL_TURN = 360;
constexpr float SHORTEST_DIRECTION = 1e-5F;
constexpr float SAME_VECTOR_SQUARED = 9.9999994e-11F;
constexpr float RELATIVE_TOLERANCE = 1e-6F;
/// The sine of the pitch beyond which yaw and roll can no longer be told apart.
constexpr float GIMBAL_LOCK = 0.999999F;

float WithinOneTurn(float degrees) {
    const float wrapped = degrees - std::floor(degrees / FULL_TURN) * FULL_TURN;
    // A tiny negative angle such as -1e-9 rounds to exactly 360 when the turn is added, and so has
    // to become 0.
    return wrapped < FULL_TURN ? wrapped : 0;
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor turns first, which gives the order z, x, y.
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can carry the sine just past 1, where asin would return NaN.
    const float pitchSine = std::clamp(-axes[2].y, -1.0F, 1.0F);
    // This yaw and the zero roll hold only for a pitch near straight up or down, where yaw takes
    // the whole turn. Otherwise both are replaced below.
    Vec3 radians{std::asin(pitchSine), std::atan2(-axes[0].z, axes[0].x), 0};
    if (std::abs(pitchSine) < GIMBAL_LOCK) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WithinOneTurn(degrees.x), WithinOneTurn(degrees.y), WithinOneTurn(degrees.z)};
}

float DeltaAngle(float from, float to) {
    const float delta = WithinOneTurn(to - from);
    // From 10 to 350 the wrapped difference is 340, which becomes -20. Exactly 180 stays positive.
    return delta > FULL_TURN / 2 ? delta - FULL_TURN : delta;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vec3{0};
}

bool SameVector(Vec3 left, Vec3 right) {
    const Vec3 difference = left - right;
    return glm::dot(difference, difference) < SAME_VECTOR_SQUARED;
}

bool Approximately(float left, float right) {
    const float tolerance = RELATIVE_TOLERANCE * std::max(std::abs(left), std::abs(right));
    // The lower bound lets two zeros count as equal, since their relative tolerance is 0 and the
    // comparison is strict.
    return std::abs(left - right) < std::max(tolerance, std::numeric_limits<float>::min());
}

}  // namespace Engine
