/*
 * Builds two meshes from the lot's metrics. For the kerbs, the road's outer edge becomes a chain
 * of joints, and a fixed profile is drawn out between each pair of neighbours. For the paint, rows
 * of dashes and arrows follow the four sides in driving order, and then the two lanes get a double
 * line and arrows of their own. Both work in the coordinates of the metrics' rectangles, not from
 * the grid's corner as the road's surface does.
 */
#include "game/scenery/RoadMarkings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/assets/Properties.h"
#include "engine/render/MeshFilter.h"
#include "game/level/Metrics.h"
#include "game/scenery/GroundMesh.h"
#include "game/scenery/Road.h"

using Engine::Vec2;
using Engine::Vec3;

namespace {

constexpr float STONE_LENGTH = 1;
constexpr int STONES_IN_CORNER = 6;
/// A kerbstone's cross-section: how far out from the road, and how high.
constexpr std::array<Vec2, 5> STONE_PROFILE{{{0, 0}, {0.06F, 0.15F}, {0.34F, 0.15F}, {0.4F, 0.1F}, {0.4F, 0}}};

constexpr float LINE_WIDTH = 0.1F;
constexpr float DASH_LENGTH = 0.55F;
/// From the park's edge: clear of the walls, which overhang it.
constexpr float DASH_OFFSET = 0.36F;
constexpr float ARROW_SPACING = 5.5F;
constexpr float ARROW_LENGTH = 1.7F;
constexpr float ARROW_HEAD = 0.75F;
constexpr float ARROW_SHAFT_WIDTH = 0.26F;

constexpr Vec2 NORTH{0, 1};
constexpr Vec2 EAST{1, 0};

// A quarter turn clockwise, seen from above: north (0, 1) becomes east (1, 0).
Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

/// The end of a kerbstone: a point of the road's outer edge, and the way out from there.
struct Joint {
    // Neighbouring stones share a joint, so they meet without a gap, even in a bend.
    Vec2 point;
    // Has length 1, except at the inner corner by the lanes, where it is longer to form a mitre.
    Vec2 outward;
};

/// The road's outer edge, anticlockwise from the far end of the exit lane to that of the lane beside it.
std::vector<Joint> OuterEdge(const Metrics& metrics, float far) {
    const Engine::Rect& park = metrics.ParkRect();
    const float lane = Metrics::RoadWidth();
    std::vector<Joint> joints{{{park.XMin() - lane, far}, -EAST}};

    const auto runTo = [&](Vec2 end) {
        const Joint start = joints.back();
        // Rounding up keeps stones no longer than STONE_LENGTH: a run of 7.4 gets 8 stones of
        // 0.925. A run of no length adds nothing.
        const float stones = std::ceil(glm::distance(start.point, end) / STONE_LENGTH);
        for (int stone = 1; stone <= static_cast<int>(stones); ++stone) {
            joints.push_back({glm::mix(start.point, end, static_cast<float>(stone) / stones), start.outward});
        }
    };
    const auto runRound = [&](Vec2 corner) {
        // Each bend starts from the direction in which the last one ended, so the corners must be
        // visited in order.
        const Vec2 from = joints.back().outward;
        runTo(corner + from * lane);
        for (int stone = 1; stone <= STONES_IN_CORNER; ++stone) {
            const float angle = static_cast<float>(stone) * std::numbers::pi_v<float> / (2 * STONES_IN_CORNER);
            // Turns to the left in steps of 15 degrees. From west, the sixth step points south.
            const Vec2 outward = from * std::cos(angle) - RightOf(from) * std::sin(angle);
            joints.push_back({corner + outward * lane, outward});
        }
    };

    runRound(park.Min());
    runRound({park.XMax(), park.YMin()});
    runRound(park.Max());
    const Vec2 mouth{park.XMin() + lane, park.YMax() + lane};
    runTo(mouth);
    // The kerb changes from facing north to facing east here. The sum of both puts the stone's
    // back, 0.4 out, at 0.4 north and 0.4 east, where the two straight runs meet.
    joints.back().outward = NORTH + EAST;
    // Placed by hand because runTo copies the outward direction of its first joint, which is the
    // diagonal one at the mouth.
    joints.push_back({mouth + NORTH * STONE_LENGTH, EAST});
    runTo({mouth.x, far});
    return joints;
}

Vec3 OnStone(const Joint& joint, Vec2 profile) {
    const Vec2 point = joint.point + joint.outward * profile.x;
    return {point.x, profile.y, point.y};
}

// Gives every face four vertices of its own, since a shared vertex could hold just one normal and
// one colour, and the edges would look rounded. The normal comes from the first three corners, so
// their order decides which way the face looks.
void AddFace(Engine::MeshData& mesh, const std::array<Vec3, 4>& clockwise, Engine::Color color) {
    const Vec3 normal = Engine::Normalized(glm::cross(clockwise[1] - clockwise[0], clockwise[2] - clockwise[0]));
    // Scales the channels from 0..1 to 0..255: 0.2 becomes 51.
    const Engine::Vec4 bytes = glm::round(color.ToVec4() * 255.0F);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec3& corner : clockwise) {
        Engine::MeshVertex& vertex = mesh.vertices.emplace_back(Engine::MeshVertex{corner, normal});
        std::copy_n(&bytes.x, vertex.color.size(), vertex.color.begin());
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Makes one stone fewer than there are joints, each with four faces from the five profile points.
// Needs at least one colour, because the stone's number is taken modulo their count: with two
// colours, stone 3 gets the second.
std::shared_ptr<Engine::Mesh> MakeKerbs(std::span<const Joint> joints, std::span<const Engine::Color> colors) {
    Engine::MeshData mesh;
    for (size_t stone = 0; stone + 1 < joints.size(); ++stone) {
        const Joint& start = joints[stone];
        const Joint& end = joints[stone + 1];
        for (size_t face = 0; face + 1 < STONE_PROFILE.size(); ++face) {
            const Vec2 inner = STONE_PROFILE[face];
            const Vec2 outer = STONE_PROFILE[face + 1];
            AddFace(mesh, {OnStone(start, inner), OnStone(end, inner), OnStone(end, outer), OnStone(start, outer)},
                    colors[stone % colors.size()]);
        }
    }
    mesh.submeshes.push_back({0, static_cast<uint32_t>(mesh.indices.size()), {}});
    mesh.RecalculateBounds();
    return std::make_shared<Engine::Mesh>("kerbs", std::move(mesh));
}

// Lays a quad around the line, half the width to each side. The ends must differ, or there is no
// direction to normalize.
void PaintLine(GroundMesh& mesh, Vec2 from, Vec2 to, float width) {
    const Vec2 side = RightOf(glm::normalize(to - from)) * (width / 2);
    mesh.AddQuad({from - side, from + side, to - side, to + side}, {0, 2, 1, 2, 3, 1});
}

// Expects a direction of length 1. The tip lies 0.85 ahead of the center and the neck 0.1 ahead,
// which leaves a shaft of 0.95; the head is 0.9 wide.
void PaintArrow(GroundMesh& mesh, Vec2 center, Vec2 direction) {
    const Vec2 tip = center + direction * (ARROW_LENGTH / 2);
    const Vec2 neck = tip - direction * ARROW_HEAD;
    const Vec2 barb = RightOf(direction) * (ARROW_HEAD * 0.6F);
    PaintLine(mesh, tip - direction * ARROW_LENGTH, neck, ARROW_SHAFT_WIDTH);
    const int first = mesh.AddVertex(neck - barb, {0, 0});
    mesh.AddVertex(tip, {0, 0});
    mesh.AddVertex(neck + barb, {0, 0});
    mesh.AddTriangle(first, first + 1, first + 2);
}

void PaintDash(GroundMesh& mesh, Vec2 center, Vec2 direction) {
    PaintLine(mesh, center - direction * (DASH_LENGTH / 2), center + direction * (DASH_LENGTH / 2), LINE_WIDTH);
}

/// Repeats a mark evenly along a line, at about that spacing.
void PaintRow(GroundMesh& mesh, Vec2 from, Vec2 to, float spacing, void (*paint)(GroundMesh&, Vec2, Vec2)) {
    // A row of 12 at a spacing of 5.5 gets 2 marks, at 3 and 9: half a gap at each end, a whole
    // one between. Even a very short row gets one mark.
    const float count = std::max(std::round(glm::distance(from, to) / spacing), 1.0F);
    for (int mark = 0; mark < static_cast<int>(count); ++mark) {
        paint(mesh, glm::mix(from, to, (static_cast<float>(mark) + 0.5F) / count), glm::normalize(to - from));
    }
}

/// From the north-west corner, in driving order.
std::array<Vec2, 4> Corners(const Engine::Rect& rect) {
    return {{{rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}, rect.Min()}};
}

std::shared_ptr<Engine::Mesh> MakePaint(const Metrics& metrics, float far) {
    GroundMesh mesh(Vec3{0});
    const auto park = Corners(metrics.ParkRect());
    const auto road = Corners(metrics.RoadCenterRect());
    const float lane = Metrics::RoadWidth();
    for (size_t side = 0; side < park.size(); ++side) {
        const size_t next = (side + 1) % park.size();
        // The sides run clockwise, so the road lies to the left of each.
        const Vec2 intoRoad = -RightOf(glm::normalize(park[next] - park[side])) * DASH_OFFSET;
        // The north side begins where the lane that leads in has bent round.
        const Vec2 skipped = side == 0 ? EAST * lane : Vec2{0};
        PaintRow(mesh, park[side] + skipped + intoRoad, park[next] + intoRoad, 1, PaintDash);
        PaintRow(mesh, road[side] + skipped, road[next], ARROW_SPACING, PaintArrow);
    }

    const Vec2 fork = park[0] + NORTH * lane;
    const Vec2 farFork{fork.x, far};
    const Vec2 halfLane = EAST * (lane / 2);
    // The two lines are centred 0.1 to either side of the fork, which leaves a gap of 0.1 between
    // them.
    for (const float offset : {-LINE_WIDTH, LINE_WIDTH}) {
        PaintLine(mesh, fork + EAST * offset, farFork + EAST * offset, LINE_WIDTH);
    }
    // An arrow points from the row's first end to its second, so this row leads north, out of the
    // lot, and the next one south into it.
    PaintRow(mesh, road[0] - NORTH * lane / 2.0F, farFork - halfLane, ARROW_SPACING + 1, PaintArrow);
    PaintRow(mesh, farFork + halfLane, fork + halfLane + NORTH * lane, ARROW_SPACING + 1, PaintArrow);
    return mesh.Finish();
}

}  // namespace

void RoadMarkings::Configure(const Engine::Properties& settings) {
    settings.Read("kerbs", _kerbs);
    settings.Read("paint", _paint);
    settings.Read("kerbColors", _kerbColors);
}

void RoadMarkings::Build(const Metrics& metrics) {
    // FarEnd counts from the grid's south edge, so the edge's own z is added.
    const float far = metrics.LeftBottom().z + Road::FarEnd(metrics);
    // Both mesh filters must have been set by the settings before this runs.
    _kerbs->SetSharedMesh(MakeKerbs(OuterEdge(metrics, far), _kerbColors));
    _paint->SetSharedMesh(MakePaint(metrics, far));
}
