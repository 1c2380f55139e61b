/*
 * Builds shapes without thickness as lists of faces: grids of tiles, ellipses, closed figures and
 * ribbons along a path. Each builder lays its faces out on the ground around the origin of its
 * figure and hands them to Oriented, which spreads the texture over them, turns them towards the
 * wanted side and adds back faces on request. Colour and material are not set here; they come from
 * the paint afterwards.
 */
#include "bake/model/language/Flats.h"

#include <glm/ext/matrix_transform.hpp>

#include "bake/model/language/Directions.h"
#include "bake/model/language/Figures.h"

namespace Bake::Flats {
namespace {

constexpr int DISC_SIDES = 10;
constexpr int MAX_CELLS = 200;
constexpr float STRIP_WIDTH = 0.1F;

Face FaceOf(const std::vector<Vec3>& points) {
    Face face;
    for (const Vec3 point : points) {
        face.corners.push_back({point});
    }
    return face;
}

/// Takes faces that lie on the ground and look up.
Faces Oriented(Faces faces, const Value& shape) {
    const Bounds bounds = BoundsOf(faces);
    // The texture coordinates below divide by both sizes, so a shape without width or depth gives
    // no faces at all.
    if (bounds.Size().x <= 0 || bounds.Size().z <= 0) return {};
    for (Face& face : faces) {
        for (Corner& corner : face.corners) {
            const Vec3 offset = corner.position - bounds.min;
            corner.uv = {offset.x / bounds.Size().x, offset.z / bounds.Size().z};
        }
    }
    const auto word = shape.Find("face");
    const Vec3 side = word ? Directions::Side(word->Text(), *word) : Engine::UP;
    const int axis = side.x != 0 ? 0 : (side.y != 0 ? 1 : 2);
    // On faces at y = 0 the factor along y moves no point. Its sign only makes the matrix a
    // mirroring one when the side is on the negative half of its axis.
    Transform(faces, glm::scale(Directions::Onto(axis), {1, side[axis], 1}));
    if (shape.Flag("twoSided")) {
        // Runs over a copy, because the loop appends to `faces` and would otherwise walk a list
        // that grows and moves in memory.
        for (Face face : Faces(faces)) {
            face.Flip();
            faces.push_back(std::move(face));
        }
    }
    return faces;
}

}  // namespace

Faces Quad(const Value& size, const Value& shape) {
    const auto cellsValue = shape.Find("cells");
    // The conversion to whole numbers cuts off fractions, so 2.7 cells become 2. The lower limit
    // also keeps the division below from meeting a 0.
    const glm::ivec2 cells = glm::clamp(cellsValue ? cellsValue->Pair() : Vec2(1), 1.0F, float{MAX_CELLS});
    const Vec2 cell = size.Pair() / Vec2(cells);
    const Face tile = FaceOf(Outline::Rectangle(cell, shape.Get("round", 0), Figures::Steps(shape)).Points());
    Faces faces;
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            // Centres the grid on the origin: 4 cells of width 1 have their centres at x = -1.5,
            // -0.5, 0.5 and 1.5.
            const Vec2 center = (Vec2(column, row) - Vec2(cells - 1) / 2.0F) * cell;
            // `row + column` changes by one between neighbouring tiles, so two paints chosen by it
            // alternate like a chessboard, while `column` alone gives lines.
            Faces placed{{tile.corners, nullptr, row + column, column}};
            Transform(placed, glm::translate(Mat4(1), {center.x, 0, center.y}));
            Append(faces, std::move(placed));
        }
    }
    return Oriented(std::move(faces), shape);
}

Faces Disc(const Value& radii, const Value& shape) {
    return Oriented({FaceOf(Outline::Ellipse(radii.Pair(), Figures::Sides(shape, DISC_SIDES)).Points())}, shape);
}

Faces Polygon(const Value& figure, const Value& shape) {
    return Oriented({FaceOf(Figures::Closed(figure, shape).Points())}, shape);
}

Faces Strip(const Value& path, const Value& shape) {
    const bool closed = shape.Flag("closed");
    const std::vector<Vec3> points = Rounded(Figures::Knots(path, shape, 2, 2), Figures::Steps(shape), closed);
    const size_t count = points.size();
    const float halfWidth = shape.Get("width", STRIP_WIDTH) / 2;
    const auto toRight = [&](size_t index) {
        // An open path has no neighbour beyond its ends, so an end point stands in for its own; a
        // closed path wraps around.
        const Vec3 before = points[index > 0 || closed ? (index + count - 1) % count : index];
        const Vec3 after = points[index + 1 < count || closed ? (index + 1) % count : index];
        return Mitre(before, points[index], after) * halfWidth;
    };
    Faces faces;
    // Four points give 3 pieces when open and 4 when closed, the last leading back to the first.
    // Adding to `from` instead of subtracting from the unsigned `count` also holds for an empty
    // path.
    for (size_t from = 0; from + (closed ? 0 : 1) < count; ++from) {
        const size_t to = (from + 1) % count;
        faces.push_back(FaceOf({points[from] - toRight(from), points[to] - toRight(to), points[to] + toRight(to),
                                points[from] + toRight(from)}));
        faces.back().band = static_cast<int>(from);
    }
    return Oriented(std::move(faces), shape);
}

}  // namespace Bake::Flats
