/*
 * Builds tweens that take a property of a component from its present value to a given one. Each
 * hands the tween its owner, a getter, a setter, the goal and the duration. The lambdas hold their
 * own copy of the Ref, since they run after the function has returned.
 */
#include "engine/ui/UiTweens.h"

namespace Engine {

namespace {

// Serves groups and graphics alike, as both have Alpha and SetAlpha.
template <class T>
Tween FadeAlpha(Ref<T> target, float alpha, float seconds) {
    return Tween::Float(
        target, [target] { return target->Alpha(); }, [target](float value) { target->SetAlpha(value); }, alpha,
        seconds);
}

Tween MoveAlongAxis(Ref<RectTransform> rect, int axis, float to, float seconds) {
    // Reads the position anew at each step and replaces one part, so that tweens of x and y can
    // run on the same rectangle without undoing each other.
    const auto set = [rect, axis](float value) {
        Vec2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return Tween::Float(
        rect, [rect, axis] { return rect->AnchoredPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return FadeAlpha(group, alpha, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return FadeAlpha(graphic, alpha, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color color, float seconds) {
    return Tween::Value(
        graphic, [graphic] { return graphic->GetColor().ToVec4(); },
        [graphic](Vec4 value) { graphic->SetColor(Color::FromVec4(value)); }, color.ToVec4(), seconds);
}

Tween MoveAnchored(Ref<RectTransform> rect, Vec2 position, float seconds) {
    return Tween::Value(
        rect,
        [rect] {
            // Padded with zeros, because Tween::Value works on a Vec4; the setter drops them
            // again.
            return Vec4{rect->AnchoredPosition(), 0, 0};
        },
        [rect](Vec4 value) { rect->SetAnchoredPosition(value); }, Vec4{position, 0, 0}, seconds);
}

Tween MoveAnchoredX(Ref<RectTransform> rect, float x, float seconds) {
    return MoveAlongAxis(rect, 0, x, seconds);
}

Tween MoveAnchoredY(Ref<RectTransform> rect, float y, float seconds) {
    return MoveAlongAxis(rect, 1, y, seconds);
}

}  // namespace Engine
