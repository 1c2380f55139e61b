#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

/// Shortcuts for naming, finding, copying and destroying scene objects.
namespace Kestrane::Script::Utils::ExtentionHelper {

/// None for an index that no child has.
Engine::Ref<Engine::SceneObject> SafeGetChild(const Engine::SceneObject& tf, int index);

/// An empty text equals no name.
bool IsNameEquals(const Engine::SceneObject& obj, std::string_view value);
bool IsNameEquals(const Engine::SceneObject& obj, std::span<const std::string> names);
std::string GetFormattedName(const Engine::SceneObject& obj);

/// For an object or a component.
template <class T>
void DestroySelf(Engine::Ref<T> obj) {
    obj->Destroy();
}
void SafeDestroySelf(Engine::Ref<Engine::SceneObject> tf);

/// With `worldPositionStays` the template's placement counts as one in the world, not as one under the parent.
Engine::Ref<Engine::SceneObject> Instantiate(const Engine::Template& obj, Engine::Ref<Engine::SceneObject> parent = {},
                                             bool worldPositionStays = false);

constexpr int S_UILayer() {
    return Engine::Layer::FromName("UI");
}

/// The names from the top-most ancestor down; empty for no object.
std::string GetHierarchyPath(Engine::Ref<Engine::SceneObject> tf, std::string_view separator = "/",
                             bool isContainSelfName = true);
bool IsRootTransform(const Engine::SceneObject& tf);
bool IsRootInHierarchy(const Engine::SceneObject& go);
/// The top-most ancestor. An object without a parent gives itself if `isRootContainSelf`, else none.
Engine::Ref<Engine::SceneObject> GetRootTransform(Engine::SceneObject& tf, bool isRootContainSelf = true);

}  // namespace Kestrane::Script::Utils::ExtentionHelper

namespace SceneObjectExtensions {

template <class T>
Engine::Ref<T> GetOrAddComponent(Engine::SceneObject& go) {
    return go.GetOrAdd<T>();
}

}  // namespace SceneObjectExtensions
