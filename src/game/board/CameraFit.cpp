#include "game/board/CameraFit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "game/level/Puzzle.h"

namespace {

// The room round the grid, in cells.
constexpr Engine::Vec2 BOSS_MARGIN{12, 20};
constexpr Engine::Vec2 PHONE_MARGIN{8, 12};
constexpr Engine::Vec2 TABLET_MARGIN{8, 18};
constexpr float TABLET_ASPECT = 0.75F;

// A wide lot is moved to the right, away from its exit lane, and a very wide one is shown from further off as well.
constexpr int WIDE_COLUMNS = 10;
constexpr int VERY_WIDE_COLUMNS = 16;
constexpr float WIDE_SHIFT = -0.01F;
constexpr float VERY_WIDE_SHIFT = -0.02F;
constexpr float VERY_WIDE_EXTRA_DEGREES = 2;
/// Makes room for the heads-up display.
constexpr float UPWARD_SHIFT = 0.05F;
/// A tilted camera sees much further north than south.
constexpr float EXTRA_DEPTH = 50;

}  // namespace

Engine::Rect FitCamera(Engine::Camera& camera, const Puzzle& puzzle) {
    const float aspect = camera.Aspect();
    const Engine::Vec2 classicMargin = aspect < TABLET_ASPECT ? PHONE_MARGIN : TABLET_MARGIN;
    const Engine::Vec2 needed =
        Engine::Vec2{puzzle.Width, puzzle.Height} + (puzzle.Index.IsBoss ? BOSS_MARGIN : classicMargin);
    const float size = std::max(needed.x / aspect, needed.y);

    float fieldOfView = glm::degrees(2 * std::atan(size / 2 / glm::length(camera.Object().Position())));
    float shift = puzzle.Width >= WIDE_COLUMNS ? WIDE_SHIFT : 0;
    if (puzzle.Width >= VERY_WIDE_COLUMNS) {
        fieldOfView += VERY_WIDE_EXTRA_DEGREES;
        shift = VERY_WIDE_SHIFT;
    }
    camera.SetFieldOfView(fieldOfView);
    camera.SetLensShift({shift, UPWARD_SHIFT});
    return {-size * aspect, -size, 2 * size * aspect, 2 * size + EXTRA_DEPTH};
}
