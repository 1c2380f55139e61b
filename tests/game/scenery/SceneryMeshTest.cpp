/*
 * Builds the road, the bay markings and the backdrop for lots of chosen sizes and checks the
 * resulting meshes. The fixture makes a scene object with the render components, runs one builder
 * on it and hands back the mesh data. Corner positions are compared at a few known vertices, and
 * total area stands in for checking each triangle.
 */
#include "engine/render/MeshRenderer.h"
#include "game/level/Metrics.h"
#include "game/level/Puzzle.h"
#include "game/scenery/ParkGround.h"
#include "game/scenery/ParkLine.h"
#include "game/scenery/Road.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class SceneryMeshTest : public EngineTest {
protected:
    template <class Builder>
    const MeshData& Build(int width, int height) {
        Metrics metrics(Puzzle{.Width = width, .Height = height});
        metrics.SetVisibleRect({0, -20, 10, 77.3F});
        const auto object = SceneObject::Create("scenery");
        object->Add<MeshFilter>();
        // The filter, the renderer and its material are in place before the builder runs, and the
        // renderer is kept so that a test can look at the material afterwards.
        renderer = object->Add<MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Material>());
        object->Add<Builder>()->Build(metrics);
        return renderer->GetMesh()->Data();
    }

    /// Triangles that face down count against it.
    static float AreaFacingUp(const MeshData& mesh) {
        float area = 0;
        for (size_t first = 0; first < mesh.indices.size(); first += 3) {
            const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[first + index]].position; };
            // Half the y part of the cross product is the signed area of a triangle lying flat, so
            // gaps, overlaps and wrong winding all shift the total.
            area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
        }
        return area;
    }

    Ref<MeshRenderer> renderer;
};

TEST_F(SceneryMeshTest, TheRoadRingsTheParkAndRunsOffTheTop) {
    const MeshData& road = Build<Road>(6, 8);
    // All strips are 3 wide. The west one runs from z = 54 down to -5, which is 59; south is 8,
    // east 10, north 5 from x = 4 to -1, and the way out 46 from z = 8 to 54.
    ASSERT_EQ(road.vertices.size(), 100);
    EXPECT_EQ(road.indices.size(), 270);
    const std::pair<int, Vec3> known[] = {
        {0, {-4, 0, 54}}, {1, {-7, 0, 54}}, {23, {-4, 0, -8}}, {72, {-1, 0, 8}}, {99, {-1, 0, 5}}};
    for (const auto& [index, position] : known) {
        EXPECT_TRUE(SameVector(road.vertices[index].position, position)) << index;
    }
    // Five strips and four quarter discs.
    EXPECT_NEAR(AreaFacingUp(road), 3 * (59 + 8 + 10 + 5 + 46) + 9 * 3.1416F, 0.1F);
}

TEST_F(SceneryMeshTest, BaysComeAtTheEndsThatHaveRoomForThem) {
    EXPECT_TRUE(Build<ParkLine>(7, 4).vertices.empty());
    // One row of bays is 4.5 deep. A height of 8 has room for one row and 9 for two, so the area
    // doubles.
    EXPECT_EQ(AreaFacingUp(Build<ParkLine>(7, 8)), 7 * 4.5F);
    const MeshData& bays = Build<ParkLine>(7, 9);
    EXPECT_EQ(AreaFacingUp(bays), 2 * 7 * 4.5F);
    EXPECT_EQ(bays.vertices.at(4).position, Vec3(3.5F, 0, 5));
    EXPECT_EQ(renderer->SharedMaterial()->textureScale, Vec2(3, 1));
}

TEST_F(SceneryMeshTest, TheBackdropFacesTheCamera) {
    const MeshData& quad = Build<ParkGround>(6, 8);
    ASSERT_EQ(quad.TriangleCount(), 2);
    // The quad spans the visible width, 0 to 10, but rises from the bottom at -20 only to 0.
    EXPECT_EQ(quad.vertices.at(1).position, Vec3(10, -20, 0.01F));
    EXPECT_EQ(quad.vertices.at(2).position, Vec3(0, 0, 0.01F));
    EXPECT_EQ(quad.vertices.at(3).normal, -FORWARD);
}

}  // namespace
