#pragma once

#include "engine/scene/Transform.h"

namespace TransformExtensions {

/// Back to the parent's origin, unturned and at scale 1.
void Reset(Engine::Transform& tf);

}  // namespace TransformExtensions

namespace Kestrane::Script::Utils {

enum class EAxis { X, Y, Z };
enum class ENativeType { World, Local };

/// Set one axis of a position and keep the other two.
namespace TransformExtensions {

/// Throws for a type that is neither World nor Local.
void SetPositionAxis(ENativeType nativeType, Engine::Transform& tf, EAxis axis, float val);
void SetPositionAxis(Engine::Transform& tf, EAxis axis, float val);
void SetLocalPositionAxis(Engine::Transform& tf, EAxis axis, float val);
void SetPositionX(Engine::Transform& transform, float v);
void SetPositionY(Engine::Transform& transform, float v);
void SetPositionZ(Engine::Transform& transform, float v);

}  // namespace TransformExtensions
}  // namespace Kestrane::Script::Utils
