/*
 * Keeps a solid as polygons that refer to shared points by index, and turns it into shaded faces.
 * FromRings and AddPolygon fill it, merging nearby points through a grid of cells; callers may
 * then move the points, and Shade works from wherever they are at that time. The cells are not
 * updated by such moves, so polygons have to be added before the points are bent.
 */
#include "bake/model/geometry/Surface.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

/// An odd number, so that round coordinates do not lie on the border of two cells.
constexpr float WELD_CELLS_PER_UNIT = 9973.137F;
// How far a corner may lie off its face's plane before Shade cuts the face into triangles.
constexpr float MAX_WARP = 0.003F;

bool IsWarped(const Face& face) {
    const Vec3 normal = face.Normal();
    const Vec3 center = face.Center();
    return std::ranges::any_of(face.corners, [&](const Corner& corner) {
        return std::abs(glm::dot(corner.position - center, normal)) > MAX_WARP;
    });
}

}  // namespace

Surface Surface::FromRings(const std::vector<Ring>& rings, bool loop) {
    Surface surface;
    // Four rings have three bands between them, or four when the last is joined to the first.
    const int bands = static_cast<int>(rings.size()) - (loop ? 0 : 1);
    for (int band = 0; band < bands; ++band) {
        const Ring& lower = rings[band];
        const Ring& upper = rings[(band + 1) % rings.size()];
        for (size_t index = 0; index < lower.size(); ++index) {
            const size_t next = (index + 1) % lower.size();
            surface.AddPolygon({lower[index], lower[next], upper[next], upper[index]}, band, static_cast<int>(index));
        }
    }
    if (!loop) {
        // The first ring is taken backwards so that the cap runs along its shared edges against
        // the bands, as the last ring does in its own order. Shade can only flip the solid as a
        // whole, so this agreement matters.
        surface.AddPolygon({rings.front().rbegin(), rings.front().rend()}, 0);
        surface.AddPolygon(rings.back(), bands - 1);
    }
    return surface;
}

void Surface::AddPolygon(const Ring& points, int band, int stripe) {
    Polygon polygon{{}, band, stripe};
    for (const Vec3 point : points) {
        const size_t index = IndexOf(point);
        // At the tip of a cone two corners of a quad merge and leave a triangle; between two equal
        // rings only two points remain and the polygon is dropped.
        if (std::ranges::count(polygon.points, index) == 0) polygon.points.push_back(index);
    }
    if (polygon.points.size() >= 3) _polygons.push_back(std::move(polygon));
}

// Needs at least one point, because the bounds start from the first.
Bounds Surface::Extent() const {
    Bounds bounds{_points.front(), _points.front()};
    for (const Vec3 point : _points) {
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

Faces Surface::Shade(float creaseDegrees, bool keepFlats) const {
    struct Neighbour {
        Vec3 normal;
        float weight;
    };
    std::vector<std::vector<Neighbour>> around(_points.size());
    float volume = 0;
    for (const Polygon& polygon : _polygons) {
        const Vec3 area = FaceOf(polygon).AreaVector();
        // Summed over a closed skin this is proportional to the signed volume. Only its sign is
        // used: negative means that the winding faces inwards.
        volume += glm::dot(area, _points[polygon.points.front()] - _points.front());
        for (const size_t point : polygon.points) {
            // Squared area lets the large face win: areas of 1 and 0.1 weigh 1 to 0.01.
            around[point].push_back({Direction(area), keepFlats ? glm::dot(area, area) : 1});
        }
    }

    const float creaseCosine = std::cos(glm::radians(creaseDegrees));
    Faces faces;
    for (const Polygon& polygon : _polygons) {
        Face face = FaceOf(polygon);
        if (glm::length(face.AreaVector()) < NO_AREA) continue;
        const Vec3 normal = face.Normal();
        for (size_t index = 0; index < face.corners.size(); ++index) {
            Vec3 sum{0};
            for (const Neighbour& other : around[polygon.points[index]]) {
                // Compares cosines, so a smaller angle is a larger number: at 30 degrees, normals
                // with a dot product of at least 0.866 blend. The test is made per face, so one
                // point can have different normals on the two sides of a crease.
                if (glm::dot(other.normal, normal) >= creaseCosine) sum += other.normal * other.weight;
            }
            face.corners[index].normal = sum == Vec3(0) ? normal : Direction(sum);
        }
        if (volume < 0) face.Flip();
        Append(faces, IsWarped(face) ? face.Triangles() : Faces{face});
    }
    return faces;
}

size_t Surface::IndexOf(Vec3 point) {
    const Vec3 cell = point * WELD_CELLS_PER_UNIT;
    // The size is read before the point is added, so it is the new point's index. The first point
    // in a cell keeps its position, and later ones are moved onto it.
    const auto [entry, isNew] =
        _indexByCell.try_emplace({std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}, _points.size());
    if (isNew) _points.push_back(point);
    return entry->second;
}

// Corners keep the order of the polygon's points; Shade pairs the two by index.
Face Surface::FaceOf(const Polygon& polygon) const {
    Face face{{}, nullptr, polygon.band, polygon.stripe};
    for (const size_t point : polygon.points) {
        face.corners.push_back({_points[point]});
    }
    return face;
}

}  // namespace Bake
