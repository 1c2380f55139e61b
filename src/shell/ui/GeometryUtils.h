#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

/// Notch offsets, conversions between spaces, and curves. Interface objects passed here must have a RectTransform.
namespace Utils {

/// The unsafe bands at the top and the bottom of the screen, in pixels.
float GetNotchHeight();
float GetBottomNotchHeight();
/// Lowers an interface object by the height of the notch.
void SetNotchPos(Engine::SceneObject& ui);

/// Where the main camera sees a world point, in the local space of an interface object.
Engine::Vec3 ConvertWorldPosToUIPos(Engine::Vec3 worldPos, const Engine::SceneObject& parentRect);
/// Where `obj` is in the local space of `target`.
Engine::Vec3 ConvertLocPosToLocPos(const Engine::SceneObject& obj, const Engine::SceneObject& target);
/// Bottom left, top left, top right and bottom right, in the parent's space.
std::array<Engine::Vec3, 4> GetUiCornersPosition(const Engine::SceneObject& ui);

Engine::Vec3 Bezier(Engine::Vec3 p0, Engine::Vec3 p1, float t);
Engine::Vec3 Bezier(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, float t);
Engine::Vec3 Bezier(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 p3, float t);
/// In degrees.
float GetAngleFromTan(float tan);

}  // namespace Utils
