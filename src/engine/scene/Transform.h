#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A placement in space, relative to a parent's. It is the spatial half of a SceneObject.
class Transform {
public:
    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the local scales up to the root; exact unless a turned child has an unevenly scaled parent.
    Vec3 Scale() const;
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    const Mat4& WorldMatrix() const;
    /// The world matrix to draw with: what the last physics step moved is on its way from where it was before.
    Mat4 DrawnMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4{local, 1}; }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

protected:
    Transform() = default;
    ~Transform() = default;
    void SetParentTransform(const Transform* parent);

private:
    void BeforeMove();
    bool IsBetweenSteps() const;

    Vec3 _position{0};
    Quat _rotation = NO_ROTATION;
    Vec3 _scale{1};
    const Transform* _parentTransform = nullptr;

    // The world matrix is worked out again when this placement or the parent's matrix has changed since.
    mutable Mat4 _world{1};
    mutable bool _isWorldStale = true;
    mutable uint32_t _worldVersion = 0;
    mutable uint32_t _parentVersionSeen = 0;

    int64_t _movedInStep = -1;
    Vec3 _positionBeforeStep{0};
    Quat _rotationBeforeStep = NO_ROTATION;
};

}  // namespace Engine
