#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

/// Tweens of the interface. Each belongs to the component that it changes.
///
/// Clips can animate `alpha` (of the object's group, else of its graphic), `color`, `at`, `size` and `fill`.
namespace Engine {

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
Tween MoveAnchored(Ref<RectTransform> rect, Vec2 position, float seconds);
Tween MoveAnchoredX(Ref<RectTransform> rect, float x, float seconds);
Tween MoveAnchoredY(Ref<RectTransform> rect, float y, float seconds);

}  // namespace Engine
