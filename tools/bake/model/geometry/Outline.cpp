/*
 * Makes outlines on the level plane and turns their knots into points, with rounded corners and an
 * optional inset. The constructor brings all knots into the same turning order, and Points relies
 * on this: a positive inset moves inward and a negative one outward. Rounded and Mitre also work
 * on their own, and Rounded takes open paths too.
 */
#include "bake/model/geometry/Outline.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

/// A rounding that an inset has used up keeps its points, all in one place.
constexpr float VANISHED_ROUND = 1e-7F;
/// Keeps the mitre of a very sharp corner from shooting off.
constexpr float MIN_MITRE_DIVISOR = 0.15F;

/// How far along the edge to `other` a knot's rounding may reach, leaving the other its share.
float Reach(const Knot& knot, const Knot& other) {
    // Roundings of 3 and 1 on an edge of length 2 are halved to 1.5 and 0.5, which just meet.
    return knot.round * std::min(1.0F, glm::distance(knot.point, other.point) / (knot.round + other.round));
}

void AddArc(std::vector<Vec3>& points, const Knot& before, const Knot& knot, const Knot& after, int steps) {
    const Vec3 back = Direction(before.point - knot.point);
    const Vec3 ahead = Direction(after.point - knot.point);
    // The smaller reach serves both sides, since an arc of a circle must start and end equally far
    // from the knot.
    const float reach = std::min(Reach(knot, before), Reach(knot, after));
    // With this weight on its middle point a rational Bezier curve is an arc of a circle.
    const float weight = std::sqrt(std::max(0.0F, (1 - glm::dot(back, ahead)) / 2));
    // Gives `steps` + 1 points, both ends included, so `steps` must be at least 1.
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const float early = (1 - t) * (1 - t);
        const float late = t * t;
        points.push_back(knot.point +
                         (back * early + ahead * late) * reach / (early + late + 2 * t * (1 - t) * weight));
    }
}

}  // namespace

std::vector<Vec3> Rounded(const std::vector<Knot>& knots, int steps, bool closed) {
    std::vector<Vec3> points;
    const size_t count = knots.size();
    for (size_t index = 0; index < count; ++index) {
        // The ends of an open path have just one neighbour, so they stay sharp whatever their
        // rounding.
        const bool isEnd = !closed && (index == 0 || index + 1 == count);
        if (isEnd || knots[index].round <= 0) {
            points.push_back(knots[index].point);
        } else {
            AddArc(points, knots[(index + count - 1) % count], knots[index], knots[(index + 1) % count], steps);
        }
    }
    return points;
}

Vec3 OnCircle(float degrees, float radius) {
    // Angles start at +z and turn towards +x, so 90 degrees lies on the x axis.
    return Vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))) * radius;
}

Vec3 Mitre(Vec3 before, Vec3 corner, Vec3 after) {
    Vec3 first = glm::cross(Engine::UP, Direction(corner - before));
    Vec3 second = glm::cross(Engine::UP, Direction(after - corner));
    // A neighbour in the same place gives no direction, so the other edge stands in for it.
    if (before == corner) first = second;
    if (after == corner) second = first;
    // The result moves both edges by exactly 1. At a right angle it is about 1.41 long, and on a
    // straight line it is just the edge's normal.
    return (first + second) / std::max(MIN_MITRE_DIVISOR, 1 + glm::dot(first, second));
}

Outline::Outline(std::vector<Knot> knots, int steps) : _knots(std::move(knots)), _steps(steps) {
    float area = 0;
    for (size_t index = 0; index < _knots.size(); ++index) {
        area += glm::cross(_knots[index].point, _knots[(index + 1) % _knots.size()].point).y;
    }
    if (area < 0) std::ranges::reverse(_knots);
}

Outline Outline::Rectangle(Vec2 size, float round, int steps) {
    const Vec2 half = size / 2.0F;
    return {{{{half.x, 0, half.y}, round},
             {{half.x, 0, -half.y}, round},
             {{-half.x, 0, -half.y}, round},
             {{-half.x, 0, half.y}, round}},
            steps};
}

Outline Outline::Ellipse(Vec2 radii, int sides) {
    std::vector<Knot> knots;
    for (int side = 0; side < sides; ++side) {
        // The half step turns flat sides towards the axes: four sides put their knots at 45, 135,
        // 225 and 315 degrees.
        const float degrees = 360 * (static_cast<float>(side) + 0.5F) / static_cast<float>(sides);
        knots.push_back({OnCircle(degrees) * Vec3(radii.x, 0, radii.y)});
    }
    return {knots, 1};
}

Outline Outline::Star(int tips, float outerRadius, float innerRadius) {
    std::vector<Knot> knots;
    for (int index = 0; index < 2 * tips; ++index) {
        // Tips and notches alternate, so 5 tips give 10 knots 36 degrees apart, starting with a
        // tip at +z.
        const float degrees = 180 * static_cast<float>(index) / static_cast<float>(tips);
        knots.push_back({OnCircle(degrees, index % 2 == 0 ? outerRadius : innerRadius)});
    }
    return {knots, 1};
}

std::vector<Vec3> Outline::Points(float inset) const {
    std::vector<Knot> moved = _knots;
    const size_t count = _knots.size();
    for (size_t index = 0; index < count; ++index) {
        // Neighbours are read from the unmoved knots, as shifted ones would bend the edges that
        // the mitre is taken from.
        const Vec3 before = _knots[(index + count - 1) % count].point;
        Knot& knot = moved[index];
        const Vec3 shift = Mitre(before, knot.point, _knots[(index + 1) % count].point) * inset;
        const float roundChange = glm::dot(shift, Direction(knot.point - before));
        // An inset shrinks the rounding of an outer corner and widens that of an inner one. On a
        // rectangle, a rounding of 0.3 with an inset of 0.1 becomes 0.2. It never reaches 0, so an
        // outline gives the same number of points at every inset.
        if (knot.round > 0) knot.round = std::max(VANISHED_ROUND, knot.round + roundChange);
        knot.point += shift;
    }
    return Rounded(moved, _steps, true);
}

}  // namespace Bake
