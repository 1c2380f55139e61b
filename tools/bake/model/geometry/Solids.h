#pragma once

#include "bake/model/geometry/Outline.h"
#include "bake/model/geometry/Surface.h"

/// The closed surfaces that models are made of. All are built along +y.
namespace Bake::Solids {

struct Bevel {
    float bottom = 0;
    float top = 0;
    int steps = 1;
};

/// From y = 0 up to `height`.
Surface Extrusion(const Outline& outline, float height, const Bevel& bevel);
/// A profile of (radius, y) turned about the y axis; less than 360 degrees gives a slice centred on +z.
Surface Lathe(const std::vector<Vec2>& profile, int sides, float arcDegrees);
/// A closed profile of (radius, y) swept about the y axis, as for a torus, a pipe or an arch.
Surface Sweep(const std::vector<Vec2>& profile, int sides, float arcDegrees);
/// The radius goes evenly from `radii.x` at the path's start to `radii.y` at its end.
Surface Tube(const std::vector<Vec3>& path, Vec2 radii, int sides, bool closed);
/// A ball of radius 1 made of 20, 80, 320, … equal triangles.
Surface Geodesic(int subdivisions);

}  // namespace Bake::Solids
