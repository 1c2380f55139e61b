/*
 * Maps the property names used in clips to functions that write a value to an object.
 */
#include "engine/animation/AnimatedProperty.h"

#include <map>

namespace Engine::AnimatedProperty {
namespace {

// The transparent comparison lets Find search by a string_view without building a string.
std::map<std::string, Setter, std::less<>> s_setters = {
    {"position", [](SceneObject& object, Vec4 value) { object.SetLocalPosition(value); }},
    {"rotation", [](SceneObject& object, Vec4 value) { object.SetLocalEulerAngles(value); }},
    {"scale", [](SceneObject& object, Vec4 value) { object.SetLocalScale(Vec3{value}); }},
    {"active", [](SceneObject& object, Vec4 value) { object.SetActive(value.x != 0); }},
};

}  // namespace

void Register(std::string_view name, Setter setter) {
    // A known name is replaced. Clips look their setters up while loading, so a property must be
    // registered before the first clip that uses it.
    s_setters[std::string(name)] = setter;
}

Setter Find(std::string_view name) {
    const auto found = s_setters.find(name);
    return found != s_setters.end() ? found->second : nullptr;
}

}  // namespace Engine::AnimatedProperty
