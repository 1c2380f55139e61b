/*
 * Answers what lies at a point of the screen, lists what the canvases hold, and readies canvases
 * and layout for a frame. The queries share one drawing order: hit tests walk canvases and their
 * items backwards, so what is drawn last is found first, while the list runs forwards. Each query
 * collects the items anew and keeps nothing between calls.
 */
#include "engine/ui/Interface.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Roster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMath.h"

namespace Engine {

namespace {

/// Ranks canvases as they are drawn: cameras by depth and then overlays, by sorting order, and from far to near.
auto DrawingRank(const Canvas* canvas) {
    // Tuples compare from left to right and false sorts before true, so canvases with a camera
    // come before those without. The distance is negated to put far ones first: 10 away ranks as
    // -10 and is drawn before 5 away.
    const Ref<Camera> camera = canvas->ViewingCamera();
    if (!camera) return std::tuple(true, 0, canvas->SortingOrder(), 0.0F);
    const bool hasAxis = camera->TransparencySortMode() == Camera::SortMode::CustomAxis;
    const Vec3 away = hasAxis ? camera->TransparencySortAxis() : camera->Object().Forward();
    return std::tuple(false, camera->Depth(), canvas->SortingOrder(), -glm::dot(canvas->SortingPosition(), away));
}

std::vector<const Canvas*> CanvasesInDrawingOrder() {
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : Roster<Canvas>()) {
        const Ref<Camera> camera = canvas->ViewingCamera();
        const bool isSeen = canvas->IsOverlay() || (camera && camera->IsWorking());
        if (isSeen && canvas->StandsAlone()) canvases.push_back(canvas);
    }
    // Stable, so canvases of equal rank keep the roster's order.
    std::ranges::stable_sort(canvases, {}, DrawingRank);
    return canvases;
}

bool IsHit(const CanvasItem& item, Vec2 screenPoint, Vec3 viewDirection) {
    if (item.graphic == nullptr || !item.graphic->IsRaycastTarget() || !item.blocksRaycasts) return false;
    if (item.raycaster == nullptr || !item.raycaster->IsEnabled() || !item.clip.Contains(screenPoint)) return false;
    // A graphic whose forward points against the view is seen from behind; one seen exactly
    // edge-on, with a product of 0, is not hit either.
    if (item.raycaster->IgnoreReversedGraphics() && glm::dot(item.object->Forward(), viewDirection) <= 0) return false;
    // The point is taken back into the object's own plane, so rotated and tilted graphics are
    // tested in their local units. Where that gives no point, there is no hit.
    const auto local = RectMath::Unproject(item.worldToScreen * item.object->WorldMatrix(), screenPoint);
    return local && item.graphic->IsHitAt(*local);
}

struct Hit {
    const Canvas* canvas = nullptr;
    SceneObject* object = nullptr;
};

Hit HitAt(Vec2 screenPoint) {
    const std::vector<const Canvas*> canvases = CanvasesInDrawingOrder();
    // The first hit from the top wins; items that refuse the touch let the search go on to those
    // beneath.
    for (const Canvas* canvas : canvases | std::views::reverse) {
        const Ref<Camera> camera = canvas->ViewingCamera();
        const Vec3 viewDirection = camera ? camera->Object().Forward() : FORWARD;
        const auto items = CollectItems(*canvas, canvas->WorldToScreen(), CanvasPurpose::Touching);
        for (const CanvasItem& item : items | std::views::reverse) {
            if (IsHit(item, screenPoint, viewDirection)) return {canvas, item.object};
        }
    }
    return {};
}

}  // namespace

Ref<SceneObject> InterfaceObjectAt(Vec2 screenPoint) {
    return HitAt(screenPoint).object;
}

bool IsPointerOverInterface(Vec2 screenPoint) {
    // Only the canvas of the topmost hit decides.
    const Canvas* canvas = HitAt(screenPoint).canvas;
    return canvas != nullptr &&
           (canvas->RenderMode() != Canvas::Mode::World || canvas->Object().GetLayer() == Layer::UI);
}

std::vector<PlacedObject> ListInterfaceObjects() {
    std::vector<PlacedObject> objects;
    for (const Canvas* canvas : CanvasesInDrawingOrder()) {
        for (const CanvasItem& item : CollectItems(*canvas, canvas->WorldToScreen(), CanvasPurpose::Touching)) {
            const auto* rect = item.object->As<RectTransform>();
            const Mat4 toScreen = item.worldToScreen * item.object->WorldMatrix();
            objects.push_back(
                {item.object, RectMath::ProjectedBounds(toScreen, rect != nullptr ? rect->GetRect() : Rect{})});
        }
    }
    return objects;
}

void LayOutInterface() {
    for (Canvas* canvas : Roster<Canvas>()) {
        // All canvases are fitted before the layout is rebuilt, so that it works with their new
        // sizes.
        canvas->Fit();
    }
    Layout::RebuildAll();
    for (ParticleSystem* particles : Roster<ParticleSystem>()) {
        // Set to true or false on every pass, so a system that has been moved out of a canvas
        // loses the mark.
        particles->SetDrawnByCanvas(static_cast<bool>(particles->Object().GetInParent<Canvas>()));
    }
}

}  // namespace Engine
