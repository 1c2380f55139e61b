#include "engine/render/passes/View.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/render/Camera.h"

namespace Engine {

View::View(const Camera& source)
    : camera(source),
      viewProjection(source.ProjectionMatrix() * source.ViewMatrix()),
      position(source.Object().Position()),
      right(source.Object().Rotation() * RIGHT),
      up(source.Object().Rotation() * UP),
      sortAxis(source.TransparencySortMode() == Camera::SortMode::CustomAxis ? source.TransparencySortAxis()
                                                                             : source.Object().Forward()) {
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& box) const {
    const Vec4 center{box.Center(), 1};
    const Vec3 half = box.Size() * 0.5F;
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3{plane}), half) >= 0; });
}

Bounds Transformed(const Bounds& box, const Mat4& matrix) {
    const Vec3 center = matrix * Vec4{box.Center(), 1};
    const Vec3 half = box.Size() * 0.5F;
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

}  // namespace Engine
