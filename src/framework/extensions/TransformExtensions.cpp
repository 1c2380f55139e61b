#include "framework/extensions/TransformExtensions.h"

#include <stdexcept>

using namespace Engine;

void TransformExtensions::Reset(Transform& tf) {
    tf.SetLocalPosition(Vec3{0});
    tf.SetLocalScale(1);
    tf.SetLocalRotation(NO_ROTATION);
}

namespace Kestrane::Script::Utils::TransformExtensions {
namespace {

Vec3 With(Vec3 position, EAxis axis, float value) {
    position[static_cast<int>(axis)] = value;
    return position;
}

}  // namespace

void SetPositionAxis(ENativeType nativeType, Transform& tf, EAxis axis, float val) {
    switch (nativeType) {
    case ENativeType::World: tf.SetPosition(With(tf.Position(), axis, val)); return;
    case ENativeType::Local: tf.SetLocalPosition(With(tf.LocalPosition(), axis, val)); return;
    }
    throw std::logic_error("not implemented");
}

void SetPositionAxis(Transform& tf, EAxis axis, float val) {
    SetPositionAxis(ENativeType::World, tf, axis, val);
}

void SetLocalPositionAxis(Transform& tf, EAxis axis, float val) {
    SetPositionAxis(ENativeType::Local, tf, axis, val);
}

void SetPositionX(Transform& transform, float v) {
    SetPositionAxis(transform, EAxis::X, v);
}

void SetPositionY(Transform& transform, float v) {
    SetPositionAxis(transform, EAxis::Y, v);
}

void SetPositionZ(Transform& transform, float v) {
    SetPositionAxis(transform, EAxis::Z, v);
}

}  // namespace Kestrane::Script::Utils::TransformExtensions
