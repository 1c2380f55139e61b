/*
 * Makes scene copies of templates, given an archive name and a template name. The archive comes
 * from the shared cache, so the first use opens it and later ones find it there. A missing
 * template gives null, but for the city's, where it throws.
 */
#include "shell/assets/AssetUtils.h"

#include <fmt/core.h>

#include "engine/scene/Template.h"

using namespace Engine;

namespace Utils {

MissingTemplate::MissingTemplate(std::string_view bundleName, std::string_view name)
    : std::runtime_error(fmt::format("the archive {} has no template {}", bundleName, name)) {}

void UnLoadAb(std::string_view name, bool unloadAllLoadedObjects) {
    AssetBundleHelper::Unload(name, unloadAllLoadedObjects);
}

Ref<SceneObject> InstantiateFromAb(std::string_view abName, std::string_view assetName, Ref<SceneObject> parent) {
    const std::shared_ptr<Template> source = LoadBundleAs<Template>(abName, assetName);
    return source ? source->Instantiate(parent) : nullptr;
}

Ref<SceneObject> InstantiateFromCommonAb(std::string_view name, Ref<SceneObject> parent) {
    return InstantiateFromAb(COMMONAB_NAME, name, parent);
}

Ref<SceneObject> InstantiateFromCity(std::string_view name, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = InstantiateFromAb(CITY_NAME, name, parent);
    // Null stands for an archive that did not open as well as for a template it lacks, so both end
    // in this exception.
    if (!copy) throw MissingTemplate(CITY_NAME, name);
    return copy;
}

}  // namespace Utils
