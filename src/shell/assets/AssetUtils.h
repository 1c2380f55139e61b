#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "shell/assets/AssetBundleHelper.h"

/// Assets and copies of templates, out of the cached archives.
namespace Utils {

inline constexpr std::string_view COMMONAB_NAME = "common";
inline constexpr std::string_view CARS_NAME = "cars";
inline constexpr std::string_view CITY_NAME = "city";

/// A template that the game cannot do without was not shipped.
class MissingTemplate : public std::runtime_error {
public:
    MissingTemplate(std::string_view bundleName, std::string_view name);
};

/// Null when the archive or the asset is missing.
template <class T>
std::shared_ptr<T> LoadBundleAs(std::string_view bundleName, std::string_view name) {
    const std::shared_ptr<Engine::Archive> archive = AssetBundleHelper::Load(bundleName);
    return archive ? archive->Load<T>(name) : nullptr;
}

void UnLoadAb(std::string_view name, bool unloadAllLoadedObjects);

/// A copy under the parent, with the template's local placement; none when there is no such template.
Engine::Ref<Engine::SceneObject> InstantiateFromAb(std::string_view abName, std::string_view assetName,
                                                   Engine::Ref<Engine::SceneObject> parent);
Engine::Ref<Engine::SceneObject> InstantiateFromCommonAb(std::string_view name,
                                                         Engine::Ref<Engine::SceneObject> parent);
/// Throws when there is no such template.
Engine::Ref<Engine::SceneObject> InstantiateFromCity(std::string_view name, Engine::Ref<Engine::SceneObject> parent);

}  // namespace Utils
