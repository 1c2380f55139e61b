/*
 * Lays one or two flat bands of bays over the lot, as its number of rows allows, and repeats the
 * texture along them.
 */
#include "game/scenery/ParkLine.h"

#include "engine/render/MeshRenderer.h"
#include "game/level/Metrics.h"
#include "game/scenery/GroundMesh.h"

namespace {

constexpr int ROWS_FOR_ONE_BAND = 5;
constexpr int ROWS_FOR_TWO_BANDS = 9;
constexpr int COLUMNS_PER_BAY = 2;
constexpr float BAY_DEPTH = 4;
/// How far a band reaches beyond the grid.
constexpr float OVERHANG = 0.5F;

}  // namespace

void ParkLine::Build(const Metrics& metrics) {
    const auto width = static_cast<float>(metrics.MaxCols());
    const auto height = static_cast<float>(metrics.MaxRows());
    constexpr std::array TRIANGLES{0, 2, 1, 2, 3, 1};

    GroundMesh mesh(metrics.LeftBottom());
    if (metrics.MaxRows() >= ROWS_FOR_ONE_BAND) {
        mesh.AddQuad({{{0, -OVERHANG}, {width, -OVERHANG}, {0, BAY_DEPTH}, {width, BAY_DEPTH}}}, TRIANGLES);
    }
    // With 9 rows the bands cover 0 to 4 and 5 to 9, which leaves one row between them.
    if (metrics.MaxRows() >= ROWS_FOR_TWO_BANDS) {
        const float back = height + OVERHANG;
        const float front = height - BAY_DEPTH;
        // Starting at the north-east corner turns the texture by half a turn, so its bottom lies
        // on the outer edge here too.
        mesh.AddQuad({{{width, back}, {0, back}, {width, front}, {0, front}}}, TRIANGLES);
    }
    Require<Engine::MeshFilter>()->SetSharedMesh(mesh.Finish());

    // Whole bays only: 7 columns give 3, stretched over the full width.
    const int bays = metrics.MaxCols() / COLUMNS_PER_BAY;
    Require<Engine::MeshRenderer>()->OwnMaterial().textureScale = {bays, 1};
}
