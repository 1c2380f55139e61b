#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Interface.h"

/// How scripts name objects: by the tail of their path, where `NAME#2` is the third sibling of that name.
namespace Drive {

/// Whether any active object has such a path.
bool IsPresent(std::string_view tail);
/// Of the interface objects with such a path, the one drawn last. Throws when there is none.
Engine::PlacedObject FindOnScreen(std::string_view tail);
/// Whether the object is that ancestor or lies below it.
bool IsWithin(Engine::Ref<Engine::SceneObject> object, Engine::Ref<Engine::SceneObject> ancestor);
/// A path that names this object and no other.
std::string FullPath(const Engine::SceneObject& object);

}  // namespace Drive
