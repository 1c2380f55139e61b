/*
 * Copies a camera's matrices and axes when it is built, so that later questions about areas and
 * sorting need no further look at the camera.
 */
#include "engine/render/passes/View.h"

#include "engine/render/Camera.h"
#include "engine/render/Quad.h"

namespace Engine {

View::View(const Camera& source)
    : camera(source),
      viewProjection(source.ProjectionMatrix() * source.ViewMatrix()),
      position(source.Object().Position()),
      right(source.Object().Rotation() * RIGHT),
      up(source.Object().Rotation() * UP),
      sortAxis(source.TransparencySortMode() == Camera::SortMode::CustomAxis ? source.TransparencySortAxis()
                                                                             : source.Object().Forward()) {}

Rect View::AreaOf(const Quad& quad) const {
    // The quad reaches from its centre by `right` and `up` to either side, hence the box from -1
    // to 1. The zero column flattens that box.
    const Mat4 toWorld{Vec4{quad.right, 0}, Vec4{quad.up, 0}, Vec4{0}, Vec4{quad.center, 1}};
    return Engine::AreaOf({Vec3{-1}, Vec3{1}}, viewProjection * toWorld);
}

}  // namespace Engine
