/*
 * Fits the camera to each size of lot among the shipped levels, on screens of several shapes, and
 * checks the result in screen coordinates. Project turns ground rectangles and the cars' height
 * into screen rectangles, and Covers collects what lies on top of the view. The road only has to
 * be on the screen, while the space for cars must also be clear of the covers.
 */
#include <set>

#include <fmt/core.h>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/board/CameraFit.h"
#include "play/support/LotTest.h"
#include "replay/Replay.h"

using namespace Engine;

namespace {

constexpr float BANNER_HEIGHT = 118;
constexpr float TALLEST_CAR = 2.2F;

using CameraFitTest = LotTest;

/// The screen's rectangle around a block that stands on the ground.
Rect Project(const Rect& ground, float height) {
    // The bounds start inside out, so the first point replaces both of them.
    Vec2 min{1e9F};
    Vec2 max{-1e9F};
    // Three corners on each side are enough. With a height of 0 the last one is the far corner on
    // the ground, so a flat rectangle is still taken in whole.
    for (const float x : {ground.XMin(), ground.XMax()}) {
        for (const Vec3 corner :
             {Vec3{x, 0, ground.YMin()}, Vec3{x, height, ground.YMin()}, Vec3{x, height, ground.YMax()}}) {
            const Vec2 point = Camera::Main()->WorldToScreenPoint(corner);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return Rect::FromCenter((min + max) / 2.0F, max - min);
}

/// The banner and all that the heads-up display shows.
std::vector<std::pair<std::string, Rect>> Covers(const SceneObject& canvas) {
    // The banner's height is in canvas units and has to be scaled to pixels for this screen.
    const float bannerHeight = BANNER_HEIGHT * canvas.Require<CanvasScaler>()->ScaleFactor();
    std::vector<std::pair<std::string, Rect>> covers{{"banner", {0, 0, Screen::Size().x, bannerHeight}}};
    for (const auto& graphic : canvas.Child("Hud")->GetAllInChildren<Graphic>()) {
        if (graphic->IsRunning())
            covers.emplace_back(graphic->Object().Path(), graphic->Require<RectTransform>()->ScreenRect());
    }
    return covers;
}

TEST_F(CameraFitTest, EveryLotAndItsRoadAreInViewAndClearOfTheHudAndTheBanner) {
    // A set keeps each combination of kind and size once, however many levels share it.
    std::set<std::tuple<bool, int, int>> sizes;
    for (const Puzzle& level : Replay::ShippedLevels()) {
        sizes.emplace(level.Index.IsBoss, level.Width, level.Height);
    }

    // From 9:21 to 3:4. Just short of 3:4 the lot is at its largest.
    for (const int width : {540, 582, 630, 709, 780, 840, 900, 944, 945}) {
        Screen::SetSize(width, 1260);
        for (const PuzzleIndex& kind : {CLASSIC, BOSS}) {
            // Loading a small level of that kind brings up its display at the current screen size.
            // The covers are read once and then hold for each lot below.
            Load({.Width = 6, .Height = 6, .Cars = {Parked(3, Orientation::North, {0, 0})}}, kind);
            const auto covers = Covers(*Level().GameCanvas());
            for (const auto& [isBoss, columns, rows] : sizes) {
                if (isBoss != kind.IsBoss) continue;
                SCOPED_TRACE(fmt::format("{}x{} on a screen {} wide", columns, rows, width));
                const Puzzle lot{.Index = kind, .Width = columns, .Height = rows};
                // The lot is not loaded. Its kind and size are all that is set for the camera to
                // be fitted to.
                FitCamera(*Camera::Main(), lot);

                const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
                const Rect road = Project(Metrics(lot).RoadCenterRect(), 0);
                EXPECT_TRUE(screen.Contains(road.Min()) && screen.Contains(road.Max()));
                // The lot is centred on the origin. The height is included because a tall car at
                // the far edge reaches higher on the screen than its cells do.
                const Rect cars = Project(Rect::FromCenter({0, 0}, {columns, rows}), TALLEST_CAR);
                for (const auto& [name, cover] : covers) {
                    EXPECT_FALSE(cars.Overlaps(cover)) << name;
                }
            }
        }
    }
}

}  // namespace
