#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "bake/model/geometry/Face.h"

namespace Bake {

/// Twice the area of a triangle on the picture; positive when it winds clockwise there, with y pointing down.
inline float Winding(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Calls `plot(index, z)` for each cell of a grid whose centre the triangle covers. Triangles that share an edge leave
/// no gap along it.
template <typename Plot>
void Rasterize(std::array<Vec3, 3> corners, glm::ivec2 grid, Plot plot) {
    std::ranges::sort(corners, {}, [](Vec3 corner) { return corner.y; });
    const auto [top, middle, bottom] = corners;
    const Vec3 plane = glm::cross(middle - top, bottom - top);
    if (plane.z == 0) return;
    const Vec2 slope = -Vec2(plane) / plane.z;
    const auto firstFrom = [](float edge, int limit) {
        return static_cast<int>(std::ceil(std::clamp(edge - 0.5F, 0.0F, static_cast<float>(limit))));
    };
    for (int row = firstFrom(top.y, grid.y), endRow = firstFrom(bottom.y, grid.y); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5F;
        const auto crossing = [y](Vec3 from, Vec3 to) {
            return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
        };
        const float longEdge = crossing(top, bottom);
        const float shortEdge = y <= middle.y && top.y < middle.y ? crossing(top, middle) : crossing(middle, bottom);
        const float depthAtZero = top.z + slope.y * (y - top.y) + slope.x * (0.5F - top.x);
        const size_t rowStart = static_cast<size_t>(row) * grid.x;
        const int end = firstFrom(std::max(longEdge, shortEdge), grid.x);
        for (int column = firstFrom(std::min(longEdge, shortEdge), grid.x); column < end; ++column) {
            plot(rowStart + column, depthAtZero + slope.x * static_cast<float>(column));
        }
    }
}

}  // namespace Bake
