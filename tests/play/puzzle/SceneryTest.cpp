/*
 * Makes sure that scenery never covers the ground that cars drive on, as the camera sees it. For
 * each lot size and theme, the corners of the scenery meshes are projected from the camera onto
 * the ground, and the points are compared with the lot and its roads. Parts painted as ground are
 * left out. The renderers are counted as well, so that a search that finds nothing cannot pass.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "play/support/LotTest.h"
#include "shell/Managers.h"
#include "skins/SkinManager.h"

namespace {

using Engine::Vec2;
using Engine::Vec3;

/// The point of the ground that the camera cannot see for this one.
Vec2 GroundBehind(Vec3 point) {
    const Vec3 eye = Engine::Camera::Main()->Object().Position();
    // Lengthens the ray from the eye through the point until its height is 0. With the eye at 10
    // and the point at 5 the factor is 10 / 5 = 2, so the ground is hit at twice the distance. The
    // point has to be lower than the eye.
    const Vec3 ground = eye + (point - eye) * eye.y / (eye.y - point.y);
    return {ground.x, ground.z};
}

/// The lot, the ring road and the two lanes that run north from it.
bool IsDrivenOn(Vec2 point, const Metrics& metrics) {
    const float west = metrics.GetWestScenePos();
    if (point.x <= west || point.y <= metrics.GetSouthScenePos()) return false;
    // South of the lot's northern edge the whole ring up to the eastern side counts. Beyond it
    // only the two western lanes do: with the west at -5 and a road 2 wide, those are x from -5 to
    // -1, without a limit to the north.
    const bool isBesideLot = point.y < metrics.GetNorthScenePos();
    return point.x < (isBesideLot ? metrics.GetEastScenePos() : west + 2 * Metrics::RoadWidth());
}

/// Ground layers do not count: the road's own is painted over them.
void ExpectHidesNoRoad(const Engine::MeshRenderer& renderer, const Metrics& metrics) {
    const Engine::MeshData& mesh = renderer.GetMesh()->Data();
    for (size_t part = 0; part < mesh.submeshes.size(); ++part) {
        const Engine::Submesh& submesh = mesh.submeshes[part];
        const bool isGround = renderer.MaterialOf(part).groundLayer > 0;
        // The layer decides what is skipped. Checking it against the material's name keeps other
        // scenery from escaping the test through a wrong layer.
        EXPECT_EQ(isGround, submesh.material.name == "ground") << renderer.Object().Name();
        if (isGround) continue;

        for (const uint32_t index : std::span(mesh.indices).subspan(submesh.firstIndex, submesh.indexCount)) {
            const Vec3 local = mesh.vertices[index].position;
            // Leaves only this function at the first hidden point, so one bad mesh gives one
            // message and the others are still examined.
            ASSERT_FALSE(IsDrivenOn(GroundBehind(renderer.Object().TransformPoint(local)), metrics))
                << fmt::format("{} at {}, {}, {}", renderer.Object().Name(), local.x, local.y, local.z);
        }
    }
}

using Scenery = LotTest;

TEST_F(Scenery, OfNoThemeHidesTheRoadTheExitLanesOrTheLot) {
    constexpr size_t SIDES_WITH_BOSS_TOP = 5;
    for (const auto& [width, height] : {std::pair{6, 6}, {14, 18}, {24, 30}}) {
        // Loaded as a boss level because that adds a fifth piece to the four sides.
        Load({.Width = width, .Height = height, .Cars = {Parked(3, Orientation::North, {0, 0})}}, BOSS);
        for (int theme = 0; theme < Managers::Skin()->ThemeSkinCount(); ++theme) {
            SCOPED_TRACE(fmt::format("theme {} round a lot of {} by {}", theme, width, height));
            Managers::Skin()->ChangeThemeSkin(theme);
            // The new theme's scenery is looked at only after a frame has run with it.
            Drive::RunFrame();

            size_t sides = 0;
            for (const auto& holder : Engine::Scene::Find("SceneRoot")->Child("SceneContentRoot")->Children()) {
                const auto pivot = holder->Find("PivotOffset");
                if (!pivot) continue;
                for (const auto& renderer : pivot->GetAllInChildren<Engine::MeshRenderer>()) {
                    ExpectHidesNoRoad(*renderer, *Level().GetMetrics());
                    ++sides;
                }
            }
            EXPECT_EQ(sides, SIDES_WITH_BOSS_TOP);
        }
    }
}

}  // namespace
