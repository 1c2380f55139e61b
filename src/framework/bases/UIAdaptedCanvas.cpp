/*
 * Adds canvas work to the base's decision on whether an object stays. A kept canvas is fitted to
 * the screen, while a dropped one that is not an overlay passes on its camera.
 */
#include "framework/bases/UIAdaptedCanvas.h"

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/extensions/ExtentionHelper.h"

using namespace Engine;

namespace Kestrane::Script::Game {

bool UIAdaptedCanvas::StartAwake() {
    // Fetched before the base decides, because the dropped copy needs it too.
    _canvasIns = Require<Canvas>();
    const bool isKept = ManagedCanBeDontDestroy::StartAwake();
    if (isKept) {
        MatchScreen();
    } else if (_canvasIns->RenderMode() != Canvas::Mode::Overlay) {
        HandOverCamera();
    }
    return isKept;
}

void UIAdaptedCanvas::MatchScreen() {
    constexpr float LAYOUT_ASPECT = CanvasScaler::REFERENCE_SIZE.x / CanvasScaler::REFERENCE_SIZE.y;
    constexpr float MATCH_WIDTH = 0;
    constexpr float MATCH_HEIGHT = 1;
    // The 750 x 1334 layout has an aspect of 0.562, so a 1080 x 2400 screen (0.45) matches by
    // width.
    GetOrAdd<CanvasScaler>()->SetMatchWidthOrHeight(Screen::Aspect() < LAYOUT_ASPECT ? MATCH_WIDTH : MATCH_HEIGHT);
}

void UIAdaptedCanvas::HandOverCamera() const {
    namespace Helper = Utils::ExtentionHelper;
    const Ref<SceneObject> kept = Helper::FindTfInIndestructibleRoot(Helper::GetHierarchyPath(Object()), false);
    if (kept) kept->Require<Canvas>()->SetWorldCamera(_canvasIns->WorldCamera());
}

}  // namespace Kestrane::Script::Game
