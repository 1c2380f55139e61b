/*
 * Builds tweens for an object's position, scale and rotation. The public functions only pick a
 * getter and setter of Transform, and three helpers wrap these in lambdas for Tween. The object is
 * also passed as the tween's owner, so the tween ends with it and the lambdas do not outlive their
 * use of it.
 */
#include "engine/animation/ObjectTweens.h"

namespace Engine {
namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

Tween TweenVector(Ref<SceneObject> object, Getter get, Setter set, Vec3 to, float seconds) {
    return Tween::Value(
        object,
        [=] {
            // The fourth number is padding, which the setter drops again when Vec4 becomes Vec3.
            return Vec4{(*object.*get)(), 0};
        },
        [=](Vec4 value) { (*object.*set)(value); }, Vec4{to, 0}, seconds);
}

Tween TweenY(Ref<SceneObject> object, Getter get, Setter set, float to, float seconds) {
    const auto setY = [=](float y) {
        // Read anew at each step rather than once at the start, so x and z keep whatever else
        // changes them meanwhile. A jump on y can thus run beside a movement along x.
        const Vec3 present = (*object.*get)();
        (*object.*set)({present.x, y, present.z});
    };
    return Tween::Float(
        object, [=] { return (*object.*get)().y; }, setY, to, seconds);
}

Tween TweenAngles(Ref<SceneObject> object, Getter get, Setter set, Vec3 to, float seconds) {
    // The start is restated to lie within half a turn of the target.
    const auto getNearTarget = [=] {
        const Vec3 from = (*object.*get)();
        // From 350 to 10 degrees the difference is 20, so the start becomes -10 and the object
        // turns 20 degrees forwards instead of 340 back. The target stays as given, so the tween
        // ends on exactly the angles asked for.
        return Vec4{to - Vec3{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)}, 0};
    };
    return Tween::Value(
        object, getNearTarget, [=](Vec4 value) { (*object.*set)(value); }, Vec4{to, 0}, seconds);
}

}  // namespace

Tween MoveTo(Ref<SceneObject> object, Vec3 position, float seconds) {
    return TweenVector(object, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween MoveLocal(Ref<SceneObject> object, Vec3 position, float seconds) {
    return TweenVector(object, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween MoveLocalY(Ref<SceneObject> object, float y, float seconds) {
    return TweenY(object, &Transform::LocalPosition, &Transform::SetLocalPosition, y, seconds);
}

Tween ScaleTo(Ref<SceneObject> object, Vec3 scale, float seconds) {
    return TweenVector(object, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween ScaleTo(Ref<SceneObject> object, float scale, float seconds) {
    return ScaleTo(object, Vec3{scale}, seconds);
}

Tween ScaleY(Ref<SceneObject> object, float y, float seconds) {
    return TweenY(object, &Transform::LocalScale, &Transform::SetLocalScale, y, seconds);
}

Tween RotateTo(Ref<SceneObject> object, Vec3 degrees, float seconds) {
    return TweenAngles(object, &Transform::EulerAngles, &Transform::SetEulerAngles, degrees, seconds);
}

Tween RotateLocal(Ref<SceneObject> object, Vec3 degrees, float seconds) {
    return TweenAngles(object, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, degrees, seconds);
}

}  // namespace Engine
