/*
 * Finds the controls that a tap would really reach, and taps one by the end of its path. Reachable
 * tries a few points on each control and keeps the first that the interface resolves to that
 * control. TryTap takes a new list each time, so its point fits the current layout.
 */
#include "play/soak/Controls.h"

#include <algorithm>
#include <array>

#include "drive/Fingers.h"
#include "drive/ObjectPaths.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"

using namespace Engine;

namespace Controls {
namespace {

constexpr float VISIBLE_ALPHA = 0.5F;
/// As shares of a control's rectangle: its middle may be covered, or be a hole in its picture.
constexpr std::array AIMS{Vec2{0.5F, 0.5F}, Vec2{0.5F, 0.25F}, Vec2{0.5F, 0.75F}};

// Multiplies the alpha of all groups up to the root. Groups of 0.8 and 0.5 give 0.4, which falls
// below the visible limit.
float AlphaOf(Ref<SceneObject> object) {
    if (!object) return 1;
    const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
    return (group ? group->Alpha() : 1) * AlphaOf(object->Parent());
}

bool Reaches(Vec2 point, Ref<Control> control) {
    if (!Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(point)) return false;
    const Ref<SceneObject> hit = InterfaceObjectAt(point);
    // The hit may be a child, such as a button's label, so its nearest enclosing control is what
    // counts.
    return hit && hit->GetInParent<Control>() == control;
}

}  // namespace

std::vector<Target> Reachable() {
    std::vector<Target> targets;
    for (const auto& [object, rect] : ListInterfaceObjects()) {
        const Ref<Control> control = object->Get<Control>();
        if (!control || !control->AcceptsInput()) continue;
        for (const Vec2 aim : AIMS) {
            const Vec2 point = rect.Min() + aim * Vec2{rect.width, rect.height};
            if (!Reaches(point, control)) continue;
            targets.push_back({Drive::FullPath(*object), point, AlphaOf(object) >= VISIBLE_ALPHA});
            break;
        }
    }
    return targets;
}

bool TryTap(std::string_view tail) {
    const std::vector<Target> targets = Reachable();
    const auto found = std::ranges::find_if(targets, [&](const Target& it) { return it.isVisible && it.Is(tail); });
    if (found == targets.end()) return false;
    Drive::Tap(found->point);
    return true;
}

}  // namespace Controls
