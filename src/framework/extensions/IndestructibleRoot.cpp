/*
 * Keeps chosen roots alive across scene changes by moving them under one keeper object that itself
 * survives, and records them by name in a table. The keeper is made when first needed and is
 * registered in the table as well. SetRootDontDestroyOnLoad takes the root above an object, checks
 * it for a clash by identity and by name, and then has it moved and recorded. An entry can outlast
 * its object, so a ref found by name is tested before use.
 */
#include "framework/extensions/IndestructibleRoot.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/extensions/ObjectHelpers.h"
#include "framework/extensions/SafeLookups.h"

using namespace Engine;

namespace Kestrane::Script::Utils::ExtentionHelper {
namespace {

[[maybe_unused]] bool s_isInit = true;
Ref<SceneObject> s_indestructibleRootTf;
std::map<std::string, Ref<SceneObject>, std::less<>> s_dicNameToIndestructibleRootTf;

/// By identity, since a root may have been renamed after it was registered.
bool IsRegistered(Ref<SceneObject> root) {
    return std::ranges::any_of(s_dicNameToIndestructibleRootTf,
                               [root](const auto& entry) { return entry.second == root; });
}

}  // namespace

Ref<SceneObject> S_IndestructibleRootTf() {
    S_InitDontDestroyOnLoad();
    return s_indestructibleRootTf;
}

void S_InitDontDestroyOnLoad() {
    if (s_indestructibleRootTf) return;
    s_indestructibleRootTf = SceneObject::Create("IndestructibleRoot");
    Scene::DontDestroyOnLoad(*s_indestructibleRootTf);
    // Entries from an earlier keeper must not block names under the new one.
    s_dicNameToIndestructibleRootTf.clear();
    // This call asks for the keeper again, so the ref has to be set by now, or the two functions
    // would call each other without end.
    AddManagedDontDestroyOnLoadRoot(*s_indestructibleRootTf);
}

void S_DestroyDontDestroyOnLoad() {
    // The ref is emptied before the object is destroyed, so the next request makes a new keeper.
    SafeDestroySelf(std::exchange(s_indestructibleRootTf, {}));
    s_dicNameToIndestructibleRootTf.clear();
}

void S_Init() {
    s_isInit = true;
}

void S_Destroy() {
    s_isInit = false;
    S_DestroyDontDestroyOnLoad();
}

void AddManagedDontDestroyOnLoadRoot(SceneObject& rootTf) {
    const Ref<SceneObject> keeper = S_IndestructibleRootTf();
    // The keeper registers itself through here too and must not become its own parent.
    if (keeper != Ref(rootTf)) rootTf.SetParent(keeper, SceneObject::Keep::WorldPlacement);
    // The key is the name at this moment and does not follow a later rename. An entry of the same
    // name is overwritten, so SetRootDontDestroyOnLoad looks for a clash first.
    s_dicNameToIndestructibleRootTf[rootTf.Name()] = rootTf;
}

void RemoveManagedDontDestroyOnLoadRoot(std::string_view rootName, bool isDestroy) {
    const auto place = s_dicNameToIndestructibleRootTf.find(rootName);
    if (place == s_dicNameToIndestructibleRootTf.end()) return;
    // Copied out because erasing the entry invalidates the iterator.
    const Ref<SceneObject> root = place->second;
    s_dicNameToIndestructibleRootTf.erase(place);
    if (!root) return;
    root->SetParent({}, SceneObject::Keep::WorldPlacement);
    root->SetActive(false);
    if (isDestroy) root->Destroy();
}

bool IsManagedDontDestroyOnLoadRoot(SceneObject& tf, bool& hasManagedButDifObject, Ref<SceneObject> tfRootSet,
                                    bool isLogError) {
    hasManagedButDifObject = false;
    const Ref<SceneObject> root = tfRootSet ? tfRootSet : GetRootTransform(tf);
    // For an object already under the keeper, the root above it is the keeper, which is registered
    // itself, so this answers true.
    if (IsRegistered(root)) return true;
    // A root that has been destroyed since holds its name no longer.
    if (!SafeGetValue(s_dicNameToIndestructibleRootTf, root->Name())) return false;

    // The result is true in both cases; this flag tells a name held by another object from the
    // root itself being kept.
    hasManagedButDifObject = true;
    if (isLogError) {
        Log::Error("{}(rootName={}) already have managed indestructible root with same name but different object",
                   tf.Name(), root->Name());
    }
    return true;
}

bool IsManagedDontDestroyOnLoadRoot(SceneObject& tf, Ref<SceneObject> tfRootSet, bool isLogError) {
    bool hasManagedButDifObject = false;
    return IsManagedDontDestroyOnLoadRoot(tf, hasManagedButDifObject, tfRootSet, isLogError);
}

bool SetRootDontDestroyOnLoad(SceneObject& tf, bool isSetToManagedRoot, bool isLogError, bool isReplaceWhenDuplicate) {
    const Ref<SceneObject> root = GetRootTransform(tf);
    if (!isSetToManagedRoot) {
        // This root stays where it is and is not recorded, so the name check and
        // FindTfInIndestructibleRoot do not cover it.
        Scene::DontDestroyOnLoad(*root);
        return true;
    }
    if (root == S_IndestructibleRootTf()) return false;

    bool isNameTaken = false;
    if (IsManagedDontDestroyOnLoadRoot(tf, isNameTaken, root, isLogError)) {
        // Replacing applies to a clash of names alone. When this very root is registered, going on
        // would destroy the object that was to be kept.
        if (!isNameTaken || !isReplaceWhenDuplicate) return false;
        // Removal goes by name, so it has to happen before the new root takes that name in the
        // table.
        RemoveManagedDontDestroyOnLoadRoot(root->Name(), /*isDestroy=*/true);
        if (isLogError) Log::Error("replace last kept IndestructibleRoot {}", tf.Name());
    }
    AddManagedDontDestroyOnLoadRoot(*root);
    return true;
}

void SetRootDontDestroyOnLoad(Ref<SceneObject> go) {
    if (!go) return;
    SetRootDontDestroyOnLoad(*go, /*isSetToManagedRoot=*/true, /*isLogError=*/true, /*isReplaceWhenDuplicate=*/false);
}

Ref<SceneObject> FindTfInIndestructibleRoot(std::string_view path, bool adjustPath) {
    // With adjustPath, "/UI/Menu" is looked up as "UI/Menu", while "//UI" still starts with a
    // slash and gives null.
    if (adjustPath && path.starts_with('/')) path.remove_prefix(1);
    // To Find, a leading slash would mean the scene's roots.
    return path.starts_with('/') ? nullptr : S_IndestructibleRootTf()->Find(path);
}

}  // namespace Kestrane::Script::Utils::ExtentionHelper
