#pragma once

#include <vector>

#include "bake/model/geometry/Face.h"

namespace Bake {

/// A point of a path or an outline, and how far before and after it the line begins to bend.
struct Knot {
    Vec3 point{0};
    float round = 0;
};

/// The line through the knots, each rounded one replaced by an arc of `steps` pieces.
std::vector<Vec3> Rounded(const std::vector<Knot>& knots, int steps, bool closed);

/// A closed figure on the ground plane whose corners may be rounded.
class Outline {
public:
    /// The knots may run either way round.
    Outline(std::vector<Knot> knots, int steps);

    static Outline Rectangle(Vec2 size, float round, int steps);
    static Outline Ellipse(Vec2 radii, int sides);
    static Outline Star(int tips, float outerRadius, float innerRadius);

    /// Its points, moved inwards by `inset`; there are as many for every inset.
    std::vector<Vec3> Points(float inset = 0) const;

private:
    std::vector<Knot> _knots;  ///< Clockwise from above.
    int _steps;
};

/// The point of the ground plane at that turn from +z towards +x.
Vec3 OnCircle(float degrees, float radius = 1);
/// How far a corner moves when both of its edges move one unit to their right, seen from above.
Vec3 Mitre(Vec3 before, Vec3 corner, Vec3 after);

}  // namespace Bake
