#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

/// Tweens of an object's placement. Each belongs to the object that it moves.
namespace Engine {

/// To a world position.
Tween MoveTo(Ref<SceneObject> object, Vec3 position, float seconds);
Tween MoveLocal(Ref<SceneObject> object, Vec3 position, float seconds);
Tween MoveLocalY(Ref<SceneObject> object, float y, float seconds);
Tween ScaleTo(Ref<SceneObject> object, Vec3 scale, float seconds);
Tween ScaleTo(Ref<SceneObject> object, float scale, float seconds);
Tween ScaleY(Ref<SceneObject> object, float y, float seconds);
/// To world Euler angles; each angle turns the shortest way.
Tween RotateTo(Ref<SceneObject> object, Vec3 degrees, float seconds);
Tween RotateLocal(Ref<SceneObject> object, Vec3 degrees, float seconds);

}  // namespace Engine
