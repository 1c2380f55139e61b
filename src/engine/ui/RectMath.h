#pragma once

#include <optional>

#include "engine/core/Math.h"

/// The geometry that the interface's components share. A `toScreen` matrix gives pixels after the division by w.
namespace Engine::RectMath {

inline Rect FromCorners(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// Moves the edges inwards by left, top, right and bottom.
inline Rect Inset(const Rect& rect, Vec4 edges) {
    return FromCorners(rect.Min() + Vec2{edges.x, edges.w}, rect.Max() - Vec2{edges.z, edges.y});
}

/// Of no size where they do not meet.
inline Rect Intersection(const Rect& first, const Rect& second) {
    const Vec2 min = glm::max(first.Min(), second.Min());
    return FromCorners(min, glm::max(min, glm::min(first.Max(), second.Max())));
}

/// The part of `whole` that is given in fractions of it.
inline Rect Portion(const Rect& whole, const Rect& fractions) {
    return FromCorners(whole.Min() + whole.Size() * fractions.Min(), whole.Min() + whole.Size() * fractions.Max());
}

inline Vec2 Project(const Mat4& toScreen, Vec2 point) {
    const Vec4 projected = toScreen[0] * point.x + toScreen[1] * point.y + toScreen[3];
    return projected.w != 0 ? Vec2{projected} / projected.w : Vec2{0};
}

/// The point of the local plane z = 0 that is seen at a screen point; none when that plane is seen without area.
std::optional<Vec2> Unproject(const Mat4& toScreen, Vec2 screenPoint);
/// The upright box around a projected rectangle.
Rect ProjectedBounds(const Mat4& toScreen, const Rect& rect);
/// Extends a view and projection matrix to give screen pixels.
Mat4 ToScreenMatrix(const Mat4& viewProjection);
Rect WholeScreen();

}  // namespace Engine::RectMath
