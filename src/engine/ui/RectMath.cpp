/*
 * Builds matrices that end in screen pixels and carries points and boxes through them, in both
 * directions.
 */
#include "engine/ui/RectMath.h"

#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/device/Screen.h"

namespace Engine::RectMath {

std::optional<Vec2> Unproject(const Mat4& toScreen, Vec2 screenPoint) {
    // Without z the matrix maps plane to plane, and can be inverted even where the z scale is 0.
    const auto flat = [](Vec4 column) { return glm::dvec3{column.x, column.y, column.w}; };
    const glm::dmat3 planeToScreen{flat(toScreen[0]), flat(toScreen[1]), flat(toScreen[3])};
    // A determinant of 0 means that the plane is seen edge-on, so no single point lies under the
    // pixel.
    if (glm::determinant(planeToScreen) == 0) return std::nullopt;
    const glm::dvec3 local = glm::inverse(planeToScreen) * glm::dvec3{screenPoint, 1};
    // The inverse gives homogeneous coordinates. A z of 0, on the plane's horizon, yields
    // infinities or NaN, which the next line turns into no result.
    const Vec2 point{local / local.z};
    return std::isfinite(point.x + point.y) ? std::optional(point) : std::nullopt;
}

Rect ProjectedBounds(const Mat4& toScreen, const Rect& rect) {
    Vec2 min = Project(toScreen, rect.Min());
    Vec2 max = min;
    // Rotation or perspective can make any corner the outermost one, so all four are compared.
    for (const Vec2 corner : {rect.Max(), Vec2{rect.XMin(), rect.YMax()}, Vec2{rect.XMax(), rect.YMin()}}) {
        const Vec2 point = Project(toScreen, corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return FromCorners(min, max);
}

Mat4 ToScreenMatrix(const Mat4& viewProjection) {
    const Vec2 half = Screen::Size() / 2.0F;
    // Maps -1..1 to 0..size: at a width of 1920, half is 960, so -1 lands on 0 and 1 on 1920. The
    // offset sits in the w column, so it survives the later division by w.
    return Mat4{Vec4{half.x, 0, 0, 0}, Vec4{0, half.y, 0, 0}, Vec4{0, 0, 1, 0}, Vec4{half, 0, 1}} * viewProjection;
}

Rect WholeScreen() {
    return FromCorners(Vec2{0}, Screen::Size());
}

}  // namespace Engine::RectMath
