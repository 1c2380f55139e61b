/*
 * Checks at each late update whether the object has left its bounds, moves it to the nearest point
 * if so, and clears the movement that a dragger on the same object still owes. The mode picks
 * between a flat shape and a volume. The static helpers hold no state, so VCameraDragger uses them
 * for its own confiner too.
 */
#include "framework/camera/ColliderConstrain.h"

#include "engine/assets/Properties.h"
#include "framework/camera/VCameraDragger.h"
#include "framework/extensions/ValueHelpers.h"

using namespace Engine;
using Kestrane::Script::Utils::ExtentionHelper::IsApproximatelyEqual;

bool ColliderConstrain::ConstrainPosByCollider(SceneObject& tf, Ref<Collider> collider, bool isIgnoreZ) {
    if (!collider) return false;
    const Vec3 closest = collider->ClosestPoint(tf.Position());
    // The flag affects this test alone: once x or y is off, the move below takes z from the
    // closest point as well.
    if (IsApproximatelyEqual(tf.Position(), closest, isIgnoreZ)) return false;
    tf.SetPosition(closest);
    return true;
}

bool ColliderConstrain::ConstrainPosByCollider2D(SceneObject& tf, Ref<Shape2D> collider) {
    if (!collider) return false;
    const Vec3 position = tf.Position();
    const Vec2 closest = collider->ClosestPoint(Vec2{position});
    if (IsApproximatelyEqual(Vec2{position}, closest)) return false;
    // The shape has no depth, so z is carried over: (12, 3, -10) with a closest point of (10, 3)
    // becomes (10, 3, -10).
    tf.SetPosition({closest, position.z});
    return true;
}

bool ColliderConstrain::ConstrainPos(SceneObject& tf, Confiner::Mode mode, Ref<Shape2D> shape, Ref<Collider> volume,
                                     bool isIgnoreZ) {
    switch (mode) {
    case Confiner::Mode::Shape: return ConstrainPosByCollider2D(tf, shape);
    case Confiner::Mode::Volume: return ConstrainPosByCollider(tf, volume, isIgnoreZ);
    }
    throw std::out_of_range("unknown confiner mode");
}

void ColliderConstrain::Configure(const Properties& settings) {
    settings.ReadEnum("Mode", Mode, {"shape", "volume"});
    settings.Read("ConstrainCollider", ConstrainCollider);
    settings.Read("IsIgnoreZ", IsIgnoreZ);
    settings.Read("ConstrainCollider2D", ConstrainCollider2D);
}

void ColliderConstrain::OnCreate() {
    _dragger = Get<VCameraDragger>();
}

void ColliderConstrain::OnLateUpdate() {
    _isConstrain = ConstrainPos(Object(), Mode, ConstrainCollider2D, ConstrainCollider, IsIgnoreZ);
    // Otherwise the dragger would go on pushing against the edge with its leftover movement.
    if (_isConstrain && _dragger) _dragger->ResetRemainingDelta();
}
