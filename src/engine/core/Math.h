#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: +x right, +y up, +z away and up the screen. A positive turn about +y takes +z to +x.
/// Angles are in degrees, and Euler angles apply z, then x, then y.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

/// A rectangle by its lower-left corner and its size. On the ground plane its y is the scene's z.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCenter(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {XMax(), YMax()}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The lower edges count as inside, the upper ones do not.
    bool Contains(Vec2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5F; }
    Vec3 Size() const { return max - min; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = FORWARD;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

Quat AngleAxis(float degrees, Vec3 axis);
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

/// The vector at length 1, or zero for one too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// Whether the squared distance of two vectors is below 1e-10.
bool SameVector(Vec3 left, Vec3 right);
/// Whether two numbers differ by less than a millionth of the larger.
bool Approximately(float left, float right);

}  // namespace Engine
