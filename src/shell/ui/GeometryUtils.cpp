/*
 * Offers stateless helpers for placing interface objects around the notch, for moving points
 * between spaces and for curves. The longer Bezier overloads are built from the shorter ones.
 */
#include "shell/ui/GeometryUtils.h"

#include <cmath>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/UiUtils.h"

using namespace Engine;

namespace Utils {

float GetNotchHeight() {
    return UiUtils::GetNotchHeight();
}

float GetBottomNotchHeight() {
    return Screen::SafeArea().y;
}

void SetNotchPos(SceneObject& ui) {
    if (GetNotchHeight() <= 0) return;
    RectTransform& rect = RectTransform::Of(ui);
    // Relative to the present position, so each further call lowers the object again.
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2{0, GetNotchHeight()});
}

Vec3 ConvertWorldPosToUIPos(Vec3 worldPos, const SceneObject& parentRect) {
    return {ScreenToLocalPoint(parentRect, Camera::Main()->WorldToScreenPoint(worldPos)), 0};
}

Vec3 ConvertLocPosToLocPos(const SceneObject& obj, const SceneObject& target) {
    // Goes by way of world space, so the two objects need not share a parent.
    return target.InverseTransformPoint(obj.Position());
}

std::array<Vec3, 4> GetUiCornersPosition(const SceneObject& ui) {
    const Rect rect = ui.Require<RectTransform>()->GetRect();
    // Leaves out the object's own scale and rotation. At position (100, 50), a rect minimum of
    // (-20, -10) gives the corner (80, 40).
    const Vec2 min = Vec2{ui.LocalPosition()} + rect.Min();
    const Vec2 max = Vec2{ui.LocalPosition()} + rect.Max();
    return {Vec3{min, 0}, Vec3{min.x, max.y, 0}, Vec3{max, 0}, Vec3{max.x, min.y, 0}};
}

Vec3 Bezier(Vec3 p0, Vec3 p1, float t) {
    return glm::mix(p0, p1, t);
}

Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    // Blends two blends: for 0, 10, 0 at t = 0.5 both inner results are 5, and so is the point.
    return Bezier(Bezier(p0, p1, t), Bezier(p1, p2, t), t);
}

Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return Bezier(Bezier(p0, p1, p2, t), Bezier(p1, p2, p3, t), t);
}

float GetAngleFromTan(float tan) {
    // The result lies between -90 and 90, so opposite directions give the same angle.
    return glm::degrees(std::atan(tan));
}

}  // namespace Utils
