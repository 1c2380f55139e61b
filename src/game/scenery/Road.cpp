/*
 * Generates the road as five straight strips, with a quarter disc at four of the bends. Each disc
 * reuses the last two vertices of the strip before it as its centre and the start of its rim, so
 * strips and corners must be added in this order. The surface comes first, then the markings that
 * lie on it.
 */
#include "game/scenery/Road.h"

#include <cmath>
#include <numbers>

#include "engine/assets/Properties.h"
#include "engine/render/MeshFilter.h"
#include "game/level/Metrics.h"
#include "game/scenery/GroundMesh.h"
#include "game/scenery/RoadMarkings.h"

using Engine::Vec2;

namespace {

constexpr int CORNER_SLICES = 20;
constexpr Vec2 NORTH{0, 1};
constexpr Vec2 EAST{1, 0};

/// A quarter disc that goes on from the last vertex added, which must lie on its rim in the direction `from`.
void AddCorner(GroundMesh& mesh, int centerVertex, Vec2 center, Vec2 from, Vec2 to, Vec2 rimUv) {
    // Slice 0 is the vertex already there. Each slice turns by 4.5 degrees, and the 20th ends
    // exactly at `to`.
    for (int slice = 1; slice <= CORNER_SLICES; ++slice) {
        const float angle = static_cast<float>(slice) * std::numbers::pi_v<float> / (2 * CORNER_SLICES);
        const Vec2 spoke = from * std::cos(angle) + to * std::sin(angle);
        const int vertex = mesh.AddVertex(center + spoke * Metrics::RoadWidth(), rimUv);
        mesh.AddTriangle(vertex, vertex - 1, centerVertex);
    }
}

}  // namespace

void Road::Configure(const Engine::Properties& settings) {
    settings.Read("width", width);
    settings.Read("height", height);
}

float Road::FarEnd(const Metrics& metrics) {
    // Rounded up so that the lanes do not stop short of the screen's edge: 12.3 gives 13.
    return std::ceil(metrics.VisibleRect().YMax());
}

void Road::Build(const Metrics& metrics) {
    // The park's edges, from the grid's south-west corner.
    const float west = -1;
    const float south = -1;
    const float east = static_cast<float>(metrics.MaxCols()) + 1;
    const float north = static_cast<float>(metrics.MaxRows()) + 1;
    const float lane = Metrics::RoadWidth();
    // The inner lane's east side. The north strip starts here, and not at the west edge, to leave
    // room for the last corner.
    const float bend = west + lane;
    const float far = FarEnd(metrics);

    GroundMesh mesh(metrics.LeftBottom());
    int strip =
        mesh.AddQuad({{{west, far}, {west - lane, far}, {west, south}, {west - lane, south}}}, {0, 2, 1, 2, 3, 1});
    AddCorner(mesh, strip + 2, {west, south}, -EAST, -NORTH, {1, 1});

    strip =
        mesh.AddQuad({{{west, south}, {west, south - lane}, {east, south}, {east, south - lane}}}, {1, 0, 3, 0, 2, 3});
    AddCorner(mesh, strip + 2, {east, south}, -NORTH, EAST, {1, 1});

    strip =
        mesh.AddQuad({{{east, south}, {east + lane, south}, {east, north}, {east + lane, north}}}, {0, 2, 1, 2, 3, 1});
    AddCorner(mesh, strip + 2, {east, north}, EAST, NORTH, {1, 1});

    mesh.AddQuad({{{bend, north + lane}, {bend, north}, {east, north + lane}, {east, north}}}, {1, 0, 3, 0, 2, 3});
    // The texture is mirrored here, with x = 0 on the west side, so the corner below gives its rim
    // 0 instead of 1.
    strip = mesh.AddQuad({{{bend, far}, {west, far}, {bend, north + lane}, {west, north + lane}}}, {0, 2, 1, 2, 3, 1},
                         {{{1, 1}, {0, 1}, {1, 0}, {0, 0}}});
    AddCorner(mesh, strip + 2, {bend, north + lane}, -EAST, -NORTH, {0, 0});

    Require<Engine::MeshFilter>()->SetSharedMesh(mesh.Finish());
    // The markings are optional; without them only the surface is built.
    if (const auto markings = Get<RoadMarkings>()) markings->Build(metrics);
}
