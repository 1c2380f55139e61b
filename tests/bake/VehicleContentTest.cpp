/*
 * Opens the shipped archive of each car skin, decodes the body and tyres of its three cars, and
 * measures both meshes as one car. A car must nearly fill its cells without touching the edges,
 * and stay within limits for triangles and submeshes.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/Archive.h"
#include "engine/assets/MeshData.h"

namespace {

using Engine::MeshData;

constexpr int CAR_SKINS = 11;
constexpr int SHORTEST_CAR = 3;
constexpr size_t MAX_TRIANGLES = 700;
constexpr float MAX_HEIGHT = 1.7F;
constexpr float CLEARANCE = 0.18F;
constexpr float MAX_EMPTY_END = 0.48F;

// Takes the farther side for the upper limits and the nearer end for the lower one, so a car off
// its centre fails too. At length 3 both ends must lie between 1.5 - 0.48 = 1.02 and 1.5 - 0.18 =
// 1.32 from the origin.
void ExpectFitsFootprint(const Engine::Bounds& bounds, float length) {
    EXPECT_LT(std::max(-bounds.min.x, bounds.max.x), 1 - CLEARANCE);
    EXPECT_LT(std::max(-bounds.min.z, bounds.max.z), length / 2 - CLEARANCE);
    EXPECT_GT(std::min(-bounds.min.z, bounds.max.z), length / 2 - MAX_EMPTY_END);
    EXPECT_GT(bounds.min.y, -0.01F);
    EXPECT_LT(bounds.max.y, MAX_HEIGHT);
}

TEST(VehicleContent, EveryCarFillsItsCellsButForAGapWithinItsDrawingBudget) {
    for (int skin = 1; skin <= CAR_SKINS; ++skin) {
        const auto archive = Engine::Archive::OpenShipped(fmt::format("carskin.skin{}", skin));
        // Has to end the test, since the archive is dereferenced below.
        ASSERT_TRUE(archive) << skin;
        for (int type = 0; type < 3; ++type) {
            SCOPED_TRACE(fmt::format("skin {}, car {}", skin, type));
            const auto read = [&](const char* part) {
                return MeshData::Decode(archive->ReadBytes(fmt::format("lot_{}_{}.mesh", part, type)).value());
            };
            const MeshData body = read("body");
            const MeshData tyres = read("tyres");

            // Types 0, 1 and 2 are 3, 4 and 5 cells long.
            ExpectFitsFootprint(
                {glm::min(body.bounds.min, tyres.bounds.min), glm::max(body.bounds.max, tyres.bounds.max)},
                static_cast<float>(SHORTEST_CAR + type));
            EXPECT_LE(body.TriangleCount() + tyres.TriangleCount(), MAX_TRIANGLES);
            EXPECT_LE(body.submeshes.size() + tyres.submeshes.size(), 3);
            EXPECT_EQ(std::ranges::count(body.submeshes, "body", [](const auto& part) { return part.material.name; }),
                      1);
        }
    }
}

}  // namespace
