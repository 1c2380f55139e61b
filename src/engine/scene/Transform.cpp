/*
 * Keeps a placement relative to a parent and derives the world placement from it on demand.
 * Setters only mark the cached matrix stale; WorldMatrix rebuilds it when this transform or one
 * above has changed, which it notices by version numbers. Moves made in a physics step also
 * remember where they began, so that DrawnMatrix can blend between steps.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"

namespace Engine {
namespace {

// Scales first, then rotates, then moves: with scale 2, no rotation and position 5, x = 1 lands on
// 7.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

float DivideOrZero(float value, float divisor) {
    return divisor != 0 ? value / divisor : 0;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    BeforeMove();
    _position = position;
}

void Transform::SetLocalRotation(Quat rotation) {
    BeforeMove();
    // Kept at unit length because the code uses the conjugate as the inverse, which holds only for
    // unit quaternions.
    _rotation = glm::normalize(rotation);
}

void Transform::SetLocalScale(Vec3 scale) {
    _scale = scale;
    _isWorldStale = true;
}

// Must run before the fields are overwritten. The first move in a step saves the start, and later
// ones in that step keep it. A move outside a step cancels the blend, so it shows at once.
void Transform::BeforeMove() {
    _isWorldStale = true;
    if (!Clock::InPhysicsStep()) {
        _movedInStep = -1;
    } else if (_movedInStep != Clock::StepCount()) {
        _movedInStep = Clock::StepCount();
        _positionBeforeStep = _position;
        _rotationBeforeStep = _rotation;
    }
}

Quat Transform::Rotation() const {
    return _parentTransform != nullptr ? _parentTransform->Rotation() * _rotation : _rotation;
}

Vec3 Transform::Scale() const {
    return _parentTransform != nullptr ? _parentTransform->Scale() * _scale : _scale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parentTransform != nullptr ? _parentTransform->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parentTransform != nullptr ? glm::conjugate(_parentTransform->Rotation()) * rotation : rotation);
}

const Mat4& Transform::WorldMatrix() const {
    // The parent is brought up to date first, since this call may raise the version that the next
    // line reads.
    const Mat4* parentWorld = _parentTransform != nullptr ? &_parentTransform->WorldMatrix() : nullptr;
    const uint32_t parentVersion = _parentTransform != nullptr ? _parentTransform->_worldVersion : 0;
    if (_isWorldStale || parentVersion != _parentVersionSeen) {
        _world = Compose(_position, _rotation, _scale);
        if (parentWorld != nullptr) _world = *parentWorld * _world;
        _isWorldStale = false;
        _parentVersionSeen = parentVersion;
        ++_worldVersion;
    }
    return _world;
}

bool Transform::IsBetweenSteps() const {
    return _movedInStep == Clock::StepCount() || (_parentTransform != nullptr && _parentTransform->IsBetweenSteps());
}

Mat4 Transform::DrawnMatrix() const {
    if (!IsBetweenSteps()) return WorldMatrix();
    // At fraction 0.25, a move from x = 0 to x = 4 is drawn at 1. Scale is not blended.
    const float fraction = Clock::StepFraction();
    const Mat4 local = _movedInStep == Clock::StepCount()
                           ? Compose(glm::mix(_positionBeforeStep, _position, fraction),
                                     glm::slerp(_rotationBeforeStep, _rotation, fraction), _scale)
                           : Compose(_position, _rotation, _scale);
    return _parentTransform != nullptr ? _parentTransform->DrawnMatrix() * local : local;
}

// Undoes Compose in reverse, from the topmost parent down: with position 5 and scale 2, 7 gives 1.
// An axis of scale 0 gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parentTransform != nullptr ? _parentTransform->InverseTransformPoint(world) : world;
    const Vec3 scaled = glm::conjugate(_rotation) * (inParent - _position);
    return {DivideOrZero(scaled.x, _scale.x), DivideOrZero(scaled.y, _scale.y), DivideOrZero(scaled.z, _scale.z)};
}

void Transform::SetParentTransform(const Transform* parent) {
    _parentTransform = parent;
    // Needed because the new parent's version may happen to equal the one last seen.
    _isWorldStale = true;
    // The saved start was relative to the old parent, so blending from it would be wrong.
    _movedInStep = -1;
}

}  // namespace Engine
