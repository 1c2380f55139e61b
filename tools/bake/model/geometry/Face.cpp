/*
 * Does the geometry of flat polygons: area, convexity, clipping by a plane and cutting into
 * triangles, as well as moving and measuring whole lists of them. Which way a face looks follows
 * from the order of its corners, while the normals stored in the corners are separate data, so
 * code that turns or mirrors a face must keep the two in step. Triangles are cut off as ears, one
 * corner at a time, and carry on the face's material, band and stripe.
 */
#include "bake/model/geometry/Face.h"

#include <algorithm>
#include <limits>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Bake {
namespace {

Corner Between(const Corner& from, const Corner& to, float share) {
    // A mix of two unit normals is shorter than 1, so it is brought back to length.
    return {glm::mix(from.position, to.position, share), Direction(glm::mix(from.normal, to.normal, share)),
            glm::mix(from.uv, to.uv, share), glm::mix(from.color, to.color, share),
            glm::mix(from.glow, to.glow, share)};
}

/// Twice the triangle's area: positive when it faces along `normal`.
float Turn(const Corner& a, const Corner& b, const Corner& c, Vec3 normal) {
    return glm::dot(glm::cross(b.position - a.position, c.position - a.position), normal);
}

std::array<Corner, 3> Around(const std::vector<Corner>& ring, size_t index) {
    // The size is added before 1 is taken away because the index is unsigned. In a ring of 5,
    // index 0 gives corners 4, 0 and 1.
    return {ring[(index + ring.size() - 1) % ring.size()], ring[index], ring[(index + 1) % ring.size()]};
}

bool IsEar(const std::vector<Corner>& ring, size_t index, Vec3 normal) {
    const std::array<Corner, 3> ear = Around(ring, index);
    // A corner that turns against the polygon is no ear. One that is almost straight passes, so
    // that it can be removed.
    if (Turn(ear[0], ear[1], ear[2], normal) < -NO_AREA) return false;
    return std::ranges::none_of(ring, [&](const Corner& other) {
        for (size_t side = 0; side < 3; ++side) {
            // Corners in the same place as one of the ear's do not count as inside it, or a
            // polygon that touches itself at a point could not be cut there.
            if (other.position == ear[side].position) return false;
            if (Turn(ear[side], ear[(side + 1) % 3], other, normal) < -NO_AREA) return false;
        }
        return true;
    });
}

/// The ear with the shortest cut, which avoids slivers. A polygon that crosses itself has none and loses any corner.
size_t BestEar(const std::vector<Corner>& ring, Vec3 normal) {
    size_t best = 0;
    float shortest = std::numeric_limits<float>::max();
    for (size_t index = 0; index < ring.size(); ++index) {
        const std::array<Corner, 3> ear = Around(ring, index);
        const float cut = glm::distance(ear[0].position, ear[2].position);
        // The cheap comparison comes first, since IsEar walks the whole ring.
        if (cut < shortest && IsEar(ring, index, normal)) {
            best = index;
            shortest = cut;
        }
    }
    return best;
}

}  // namespace

Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

// Sums a fan of triangles from the first corner. In a concave polygon the parts of the fan outside
// it come out negative and cancel, so the result is still right. Fewer than three corners give
// zero.
Vec3 Face::AreaVector() const {
    Vec3 sum{0};
    for (size_t index = 2; index < corners.size(); ++index) {
        const Vec3 origin = corners.front().position;
        sum += glm::cross(corners[index - 1].position - origin, corners[index].position - origin);
    }
    return sum * 0.5F;
}

Vec3 Face::Normal() const {
    return Direction(AreaVector());
}

Vec3 Face::Center() const {
    Vec3 sum{0};
    for (const Corner& corner : corners) {
        sum += corner.position;
    }
    // This is the mean of the corners, not the centre of the area, and it needs at least one
    // corner.
    return sum / static_cast<float>(corners.size());
}

bool Face::IsConvex() const {
    const Vec3 normal = Normal();
    for (size_t index = 0; index < corners.size(); ++index) {
        const auto [before, corner, after] = Around(corners, index);
        if (Turn(before, corner, after, normal) < -NO_AREA) return false;
    }
    return true;
}

Face Face::Clipped(Vec3 point, Vec3 normal) const {
    Face kept{{}, material, band, stripe};
    for (size_t index = 0; index < corners.size(); ++index) {
        const Corner& from = corners[index];
        const Corner& to = corners[(index + 1) % corners.size()];
        const float fromSide = glm::dot(from.position - point, normal);
        const float toSide = glm::dot(to.position - point, normal);
        if (fromSide >= 0) kept.corners.push_back(from);
        // The strict comparison adds no second point where an edge merely ends on the plane, as
        // that corner was kept already. With sides of 1 and -3 the cut lies at 1 / 4 of the edge.
        if (fromSide * toSide < 0) kept.corners.push_back(Between(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

Faces Face::Triangles() const {
    const Vec3 normal = Normal();
    Faces triangles;
    std::vector<Corner> ring = corners;
    while (ring.size() >= 3) {
        const size_t tip = BestEar(ring, normal);
        const auto [a, b, c] = Around(ring, tip);
        // Turn gives twice the area, hence the doubled limit. A sliver is dropped, but its tip is
        // erased all the same, so each round shortens the ring and the loop must end.
        if (Turn(a, b, c, normal) > 2 * NO_AREA) triangles.push_back({{a, b, c}, material, band, stripe});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return triangles;
}

void Face::Flip() {
    std::ranges::reverse(corners);
    for (Corner& corner : corners) {
        corner.normal = -corner.normal;
    }
}

void Transform(Faces& faces, const Mat4& matrix) {
    if (matrix == Mat4(1)) return;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling:
    // doubling x turns (1, 1, 0) into (0.5, 1, 0) before it is brought to length 1. The matrix
    // must have an inverse.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0;
    for (Face& face : faces) {
        for (Corner& corner : face.corners) {
            corner.position = matrix * Vec4(corner.position, 1);
            corner.normal = Direction(forNormals * corner.normal);
        }
        // Mirroring reverses the way the corners run, and this restores it. The normals were
        // already mirrored by their own matrix and need no further change.
        if (mirrors) std::ranges::reverse(face.corners);
    }
}

void Append(Faces& faces, Faces more) {
    faces.insert(faces.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

Faces Triangulated(const Faces& faces) {
    Faces triangles;
    for (const Face& face : faces) {
        Append(triangles, face.Triangles());
    }
    return triangles;
}

Bounds BoundsOf(const Faces& faces) {
    if (faces.empty()) return {};
    // Starting from a real corner keeps the origin out of the bounds. The first face must
    // therefore have corners.
    const Vec3 first = faces.front().corners.front().position;
    Bounds bounds{first, first};
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) {
            bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
        }
    }
    return bounds;
}

}  // namespace Bake
