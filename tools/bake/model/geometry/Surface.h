#pragma once

#include <array>
#include <map>
#include <vector>

#include "bake/model/geometry/Face.h"

namespace Bake {

/// The skin of one solid: polygons that share their points, so that it can be bent and then shaded smoothly.
class Surface {
public:
    using Ring = std::vector<Vec3>;

    /// Joins each ring to the next; all have as many points. The ends are capped, or with `loop` joined.
    static Surface FromRings(const std::vector<Ring>& rings, bool loop = false);

    /// Points that coincide become one; a polygon left with fewer than three is passed over.
    void AddPolygon(const Ring& points, int band = 0, int stripe = 0);
    std::vector<Vec3>& Points() { return _points; }
    Bounds Extent() const;

    /// Its faces, turned outwards. Edges flatter than `creaseDegrees` are smooth. With `keepFlats` large faces stay
    /// flat and the bevels between them do the bending.
    Faces Shade(float creaseDegrees, bool keepFlats) const;

private:
    struct Polygon {
        std::vector<size_t> points;
        int band = 0;
        int stripe = 0;
    };

    size_t IndexOf(Vec3 point);
    Face FaceOf(const Polygon& polygon) const;

    std::vector<Vec3> _points;
    std::vector<Polygon> _polygons;
    std::map<std::array<long, 3>, size_t> _indexByCell;
};

}  // namespace Bake
