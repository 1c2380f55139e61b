#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

/// What a clip's track can change on an object, by name. `position`, `rotation`, `scale` (all local) and `active` are
/// always known; other parts of the engine register their own.
namespace Engine::AnimatedProperty {

/// A key's value arrives as up to four numbers: one number fills all four, a colour is r, g, b, a, and true is 1.
using Setter = void (*)(SceneObject& object, Vec4 value);

void Register(std::string_view name, Setter setter);
/// Null for an unknown name.
Setter Find(std::string_view name);

}  // namespace Engine::AnimatedProperty
