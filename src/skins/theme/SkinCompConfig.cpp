/*
 * Finds a part's holder, loads its asset and moves the holder under the persistent root.
 * IsDontDestroyOnLoadHasSet links the two ends: KeepAcrossScenes sets it, and FindHolder then
 * searches the persistent root.
 */
#include "skins/theme/SkinCompConfig.h"

#include <utility>

#include "engine/assets/Archive.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/extensions/IndestructibleRoot.h"
#include "framework/extensions/ObjectHelpers.h"

using Engine::Ref;
using Engine::SceneObject;

namespace Kestrane::Script::Skin {

std::string_view SkinCompConfig::FileSuffix() const {
    // Every type but Template counts as a material, and LoadFrom has to make the same split.
    return ECompType == ESkinCompType::Template ? Engine::Template::SUFFIX : Engine::Material::SUFFIX;
}

std::shared_ptr<Engine::Asset> SkinCompConfig::LoadFrom(Engine::Archive& archive, std::string_view path) const {
    if (ECompType == ESkinCompType::Template) return archive.Load<Engine::Template>(path);
    return archive.Load<Engine::Material>(path);
}

Ref<SceneObject> SkinCompConfig::FindHolder(Ref<SceneObject> skinHolder) const {
    if (HierarchyPath.empty()) return {};
    // "Body" is sought under the skin's holder if there is one; "/Body", or "Body" without a
    // holder, goes on to the lookups below.
    if (skinHolder && !HierarchyPath.starts_with('/')) return skinHolder->Find(HierarchyPath);
    if (IsDontDestroyOnLoadHasSet) return Utils::ExtentionHelper::FindTfInIndestructibleRoot(HierarchyPath, true);
    return Engine::Scene::Find(HierarchyPath);
}

bool SkinCompConfig::KeepAcrossScenes(Ref<SceneObject> holder) {
    // From the second call on this returns at once, so a holder is not moved twice.
    if (std::exchange(IsDontDestroyOnLoadHasSet, true) || !holder) return true;
    if (!IsEnsureRootTransform && !Utils::ExtentionHelper::IsRootInHierarchy(*holder)) return false;
    Utils::ExtentionHelper::SetRootDontDestroyOnLoad(holder);
    return true;
}

}  // namespace Kestrane::Script::Skin
