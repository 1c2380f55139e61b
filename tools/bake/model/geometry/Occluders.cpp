/*
 * Casts rays at a model's own triangles, to darken its sheltered corners and to drop the triangles
 * that stay out of sight. The constructor copies the triangles and sorts them into a tree of
 * boxes, kept as one flat list in depth-first order that Look can walk without a stack.
 * BakeOcclusion and CullHidden each build such a tree and then question it along the directions
 * from SkyDirections. As the tree has its own copy, they may change or erase faces while they ask.
 * Faces must already be triangles, because only their first three corners are read.
 */
#include "bake/model/geometry/Occluders.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "bake/model/geometry/Outline.h"

namespace Bake {
namespace {

constexpr size_t LEAF_TRIANGLES = 4;
constexpr float GOLDEN_ANGLE = 137.50776F;
constexpr float FAR_AWAY = std::numeric_limits<float>::max();

constexpr int OCCLUSION_RAYS = 64;
/// Rays start above any decal, which would otherwise shade what it is printed on.
constexpr float OCCLUSION_LIFT = 0.04F;

constexpr int VIEW_RAYS = 48;
constexpr float VIEW_LIFT = 0.001F;
constexpr float VIEW_SAMPLE_SPACING = 0.08F;
constexpr int MAX_VIEW_SAMPLES_ALONG = 16;
/// Samples stay this share of the way in from a triangle's edges, where it touches its neighbours.
constexpr float VIEW_SAMPLE_INSET = 0.02F;

bool Crosses(const Bounds& box, Vec3 origin, Vec3 inverseDirection, float reach) {
    const Vec3 toMin = (box.min - origin) * inverseDirection;
    const Vec3 toMax = (box.max - origin) * inverseDirection;
    const Vec3 enter = glm::min(toMin, toMax);
    const Vec3 leave = glm::max(toMin, toMax);
    // The ray is in the box from the last side it enters to the first it leaves. The 0 and `reach`
    // rule out boxes behind the origin or too far off.
    return std::max({enter.x, enter.y, enter.z, 0.0F}) <= std::min({leave.x, leave.y, leave.z, reach});
}

float Shelter(const Occluders& occluders, const Corner& corner, float reach) {
    // The directions cover the whole sphere, since a corner may face any way. Those behind the
    // corner drop out below by their weight.
    static const std::vector<Vec3> DIRECTIONS = SkyDirections(OCCLUSION_RAYS, -90);
    // A corner buried in another shape counts as half sheltered: what shows of its face begins at a crease.
    constexpr float BURIED = 0.5F;
    const Vec3 origin = corner.position + corner.normal * OCCLUSION_LIFT;
    float sheltered = 0;
    float total = 0;
    for (const Vec3 direction : DIRECTIONS) {
        const float weight = glm::dot(direction, corner.normal);
        if (weight <= 0) continue;
        total += weight;
        const Occluders::Sight sight = occluders.Look({origin, direction}, reach);
        // Only a start at or above the ground can meet it. From a height of 0.5, a direction with
        // y = -0.5 and a reach of 2 ends at -0.5, so it does.
        const bool meetsGround = origin.y >= 0 && origin.y + direction.y * reach < 0;
        if (sight == Occluders::Sight::Inside) {
            sheltered += weight * BURIED;
        } else if (sight == Occluders::Sight::Blocked || meetsGround) {
            sheltered += weight;
        }
    }
    return total > 0 ? sheltered / total : 0;
}

bool IsSeen(const Occluders& occluders, const Face& triangle, const std::vector<Vec3>& views) {
    const Vec3 normal = triangle.Normal();
    const Vec3 center = triangle.Center();
    const Vec3 corner = triangle.corners[0].position;
    const Vec3 first = triangle.corners[1].position - corner;
    const Vec3 second = triangle.corners[2].position - corner;
    const float length = std::max(glm::length(first), glm::length(second));
    // An edge of 0.5 gets 6 steps and one of 0.1 gets the least, 3, which makes 10 samples. The
    // upper limit bounds the rays spent on a large triangle.
    const int steps = std::clamp(static_cast<int>(length / VIEW_SAMPLE_SPACING), 3, MAX_VIEW_SAMPLES_ALONG);
    for (const Vec3 view : views) {
        // A triangle shows only its front, so views from behind its plane do not count.
        if (glm::dot(view, normal) <= 0) continue;
        for (int u = 0; u <= steps; ++u) {
            for (int v = 0; u + v <= steps; ++v) {
                const Vec3 offset = first * static_cast<float>(u) + second * static_cast<float>(v);
                const Vec3 point = glm::mix(corner + offset / static_cast<float>(steps), center, VIEW_SAMPLE_INSET);
                // One open ray from one sample is enough to keep the triangle. The lift keeps the
                // ray from starting on the triangle itself.
                if (occluders.Look({point + normal * VIEW_LIFT, view}, FAR_AWAY) == Occluders::Sight::Open) return true;
            }
        }
    }
    return false;
}

}  // namespace

Occluders::Occluders(const Faces& triangles) {
    for (const Face& face : triangles) {
        const Vec3 corner = face.corners[0].position;
        _triangles.push_back({corner, face.corners[1].position - corner, face.corners[2].position - corner});
    }
    // Split reads the first triangle of its range, so it must not be called with none.
    if (!_triangles.empty()) Split(0, _triangles.size());
}

void Occluders::Split(size_t first, size_t count) {
    const std::span<Triangle> triangles(&_triangles[first], count);
    Bounds bounds{triangles.front().corner, triangles.front().corner};
    for (const Triangle& triangle : triangles) {
        for (const Vec3 edge : {Vec3(0), triangle.firstEdge, triangle.secondEdge}) {
            bounds = {glm::min(bounds.min, triangle.corner + edge), glm::max(bounds.max, triangle.corner + edge)};
        }
    }
    // The index is kept instead of a reference, because the calls below add nodes and may move the
    // list.
    const size_t node = _nodes.size();
    _nodes.push_back({bounds, first, count <= LEAF_TRIANGLES ? count : 0});
    if (count > LEAF_TRIANGLES) {
        const Vec3 size = bounds.Size();
        const int axis = size.x >= std::max(size.y, size.z) ? 0 : (size.y >= size.z ? 1 : 2);
        std::ranges::sort(triangles, {}, [axis](const Triangle& triangle) {
            // This is three times the triangle's centre along the axis, which sorts just as the
            // centre would.
            return 3 * triangle.corner[axis] + triangle.firstEdge[axis] + triangle.secondEdge[axis];
        });
        // Halving by count keeps the tree shallow however the triangles are spread. Nine of them
        // split into a leaf of 4 and a branch of 5, which splits into leaves of 2 and 3.
        Split(first, count / 2);
        Split(first + count / 2, count - count / 2);
    }
    _nodes[node].next = _nodes.size();
}

Occluders::Sight Occluders::Look(const Engine::Ray& ray, float reach) const {
    const Vec3 inverseDirection = 1.0F / ray.direction;
    Sight sight = Sight::Open;
    for (size_t index = 0; index < _nodes.size();) {
        const Node& node = _nodes[index];
        if (!Crosses(node.bounds, ray.origin, inverseDirection, reach)) {
            // A missed box skips everything inside it. After a hit, the next index is the first
            // child of a branch, or whatever follows a leaf.
            index = node.next;
            continue;
        }
        for (const Triangle& triangle : std::span(&_triangles[node.first], node.count)) {
            const Vec3 p = glm::cross(ray.direction, triangle.secondEdge);
            // The sign tells the side: positive when the ray runs against the triangle's normal
            // and so meets its front. Zero means that it runs parallel to the triangle.
            const float facing = glm::dot(triangle.firstEdge, p);
            if (facing == 0) continue;
            const Vec3 offset = ray.origin - triangle.corner;
            const Vec3 q = glm::cross(offset, triangle.firstEdge);
            const float u = glm::dot(offset, p) / facing;
            const float v = glm::dot(ray.direction, q) / facing;
            const float distance = glm::dot(triangle.secondEdge, q) / facing;
            if (u < 0 || v < 0 || u + v > 1 || distance <= 0 || distance >= reach) continue;
            // Shortening the reach to each hit makes the nearest triangle decide the result, in
            // whatever order they are tested, and rules out boxes further away.
            reach = distance;
            sight = facing > 0 ? Sight::Blocked : Sight::Inside;
        }
        ++index;
    }
    return sight;
}

void BakeOcclusion(Faces& triangles, float strength, float reach) {
    const Occluders occluders(triangles);
    std::map<std::array<float, 6>, float> known;
    for (Face& triangle : triangles) {
        for (Corner& corner : triangle.corners) {
            const Vec3 at = corner.position;
            const auto [entry, isNew] =
                known.try_emplace({at.x, at.y, at.z, corner.normal.x, corner.normal.y, corner.normal.z});
            // Triangles that share a corner with the same position and normal reuse its value.
            // That saves casting all the rays again and gives them the same shade.
            if (isNew) entry->second = Shelter(occluders, corner, reach);
            // Glow cancels the darkening. With strength 0.5 and shelter 0.4, a corner without glow
            // keeps 0.8 of its colour and one with glow 1 keeps all of it.
            corner.color *= 1 - strength * entry->second * (1 - corner.glow);
        }
    }
}

void CullHidden(Faces& triangles, float minElevationDegrees) {
    // The tree is built before anything is erased, so a triangle that is itself hidden still hides
    // others.
    const Occluders occluders(triangles);
    const std::vector<Vec3> views = SkyDirections(VIEW_RAYS, minElevationDegrees);
    std::erase_if(triangles, [&](const Face& triangle) { return !IsSeen(occluders, triangle, views); });
}

std::vector<Vec3> SkyDirections(int count, float minElevationDegrees) {
    const float lowest = std::sin(glm::radians(minElevationDegrees));
    std::vector<Vec3> directions;
    for (int index = 0; index < count; ++index) {
        // Equal steps in height cut bands of equal area from a sphere, which is what spreads the
        // directions evenly. Two directions over the whole sphere get heights of -0.5 and 0.5.
        const float height = glm::mix(lowest, 1.0F, (static_cast<float>(index) + 0.5F) / static_cast<float>(count));
        const float degrees = GOLDEN_ANGLE * static_cast<float>(index + 1);
        directions.push_back(OnCircle(degrees, std::sqrt(1 - height * height)) + Engine::UP * height);
    }
    return directions;
}

}  // namespace Bake
