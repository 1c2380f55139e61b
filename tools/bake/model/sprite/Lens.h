#pragma once

#include <glm/mat3x3.hpp>

#include "bake/model/sprite/Shot.h"

namespace Bake {

/// The camera of a shot, framed on its scene. Pixels count from the picture's upper left corner.
class Lens {
public:
    Lens(const Shot& shot, const Faces& scene);

    glm::ivec2 Size() const { return _size; }
    float PixelsPerUnit() const { return _scale; }

    /// The pixel, and a depth that grows with distance and is linear across the picture.
    Vec3 Project(Vec3 point) const;
    /// How much larger a thing there looks than one at the point looked at.
    float Magnification(Vec3 point) const;
    Engine::Ray RayThrough(Vec2 pixel) const;
    /// Without what lies behind the camera.
    Face Clipped(const Face& face) const;

private:
    void Frame(const Shot& shot, const Faces& scene);

    glm::mat3 _axes;  ///< Right, up and forward.
    Vec3 _target;
    float _distance = 0;  ///< From the eye to the target; 0 is orthographic.
    float _scale = 1;
    Vec2 _targetPixel{0};
    glm::ivec2 _size{0};
};

}  // namespace Bake
