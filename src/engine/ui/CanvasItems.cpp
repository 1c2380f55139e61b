/*
 * Flattens the tree below a canvas into a list in drawing order. What passes down (matrix, tint,
 * clip, hole, raycaster) travels in an item that is copied at each level, so siblings do not
 * affect each other. Drawing and touching share the walk, but only drawing skips hidden branches
 * and applies the looks of controls. The result views one shared buffer, so a caller must be done
 * with it before the next call.
 */
#include "engine/ui/CanvasItems.h"

#include <vector>

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectMath.h"

namespace Engine {

namespace {

std::vector<CanvasItem> s_items;

template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.As<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

/// What passes down even into a canvas that stands alone.
void ApplyGroup(const SceneObject& object, CanvasItem& item) {
    if (const auto* group = Enabled<CanvasGroup>(object)) {
        item.tint.a *= group->Alpha();
        item.blocksRaycasts = item.blocksRaycasts && group->BlocksRaycasts();
    }
    // Taken even when disabled, so that a disabled raycaster replaces the one from above instead
    // of being passed over.
    if (const auto* raycaster = object.As<GraphicRaycaster>()) item.raycaster = raycaster;
}

// Goes up to the root first and applies groups on the way back, so the raycaster nearest to the
// canvas wins.
void ApplyAncestors(const SceneObject& object, CanvasItem& item) {
    const Ref<SceneObject> parent = object.Parent();
    if (!parent) return;
    ApplyAncestors(*parent, item);
    ApplyGroup(*parent, item);
}

// Scales about the rectangle's centre and moves that centre down by the sink. At a scale of 0.95,
// a point 100 units from the centre is drawn 95 from it.
void ApplyLook(SceneObject& object, const Control::Look& look, CanvasItem& item) {
    item.tint = item.tint * look.tint;
    if (look.scale == 1 && look.sink == 0) return;
    const Vec3 center{RectTransform::Of(object).GetRect().Center(), 0};
    const Mat4 sunk = glm::translate(item.worldToScreen, object.TransformPoint(center - UP * look.sink));
    item.worldToScreen = glm::translate(glm::scale(sunk, Vec3{look.scale}), -object.TransformPoint(center));
}

void Collect(SceneObject& object, CanvasItem item, CanvasPurpose purpose) {
    ApplyGroup(object, item);
    if (purpose == CanvasPurpose::Drawing) {
        // Returning here drops the whole branch, not just this object.
        if (item.tint.a <= 0 || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
        if (const auto* control = Enabled<Control>(object)) ApplyLook(object, control->CurrentLook(), item);
        if (const auto* hole = Enabled<HoleMask>(object); hole != nullptr && hole->Radius() > 0) item.hole = hole;
    }
    if (const auto* mask = Enabled<RectMask>(object)) {
        const Rect window = RectMath::ProjectedBounds(item.worldToScreen * object.WorldMatrix(), mask->Window());
        item.clip = RectMath::Intersection(item.clip, window);
    }
    item.object = &object;
    item.graphic = Enabled<Graphic>(object);
    item.particles = Enabled<ParticleSystem>(object);
    // Pushed before its children, so they are drawn over it.
    s_items.push_back(item);

    for (int index = 0; index < object.ChildCount(); ++index) {
        SceneObject& child = object.ChildAt(index);
        if (!child.IsActive()) continue;
        const auto* nested = child.As<Canvas>();
        // A disabled nested canvas hides its branch, and one that overrides sorting is left for
        // its own call.
        if (nested == nullptr || (nested->IsEnabled() && !nested->OverridesSorting())) Collect(child, item, purpose);
    }
}

}  // namespace

std::span<const CanvasItem> CollectItems(const Canvas& canvas, const Mat4& worldToScreen, CanvasPurpose purpose) {
    CanvasItem top{.worldToScreen = worldToScreen, .clip = RectMath::WholeScreen()};
    ApplyAncestors(canvas.Object(), top);
    s_items.clear();
    Collect(canvas.Object(), top, purpose);
    return s_items;
}

}  // namespace Engine
