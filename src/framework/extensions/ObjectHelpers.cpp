#include "framework/extensions/ObjectHelpers.h"

#include <algorithm>

#include "framework/extensions/SafeLookups.h"
#include "framework/extensions/ValueHelpers.h"

using namespace Engine;

namespace Kestrane::Script::Utils::ExtentionHelper {

Ref<SceneObject> SafeGetChild(const SceneObject& tf, int index) {
    return IsValidIndex(index, tf.ChildCount()) ? &tf.ChildAt(index) : nullptr;
}

bool IsNameEquals(const SceneObject& obj, std::string_view value) {
    return !value.empty() && obj.Name() == value;
}

bool IsNameEquals(const SceneObject& obj, std::span<const std::string> names) {
    return std::ranges::any_of(names, [&obj](std::string_view name) { return IsNameEquals(obj, name); });
}

std::string GetFormattedName(const SceneObject& obj) {
    return FormatName(obj.Name());
}

void SafeDestroySelf(Ref<SceneObject> tf) {
    if (tf) tf->Destroy();
}

Ref<SceneObject> Instantiate(const Template& obj, Ref<SceneObject> parent, bool worldPositionStays) {
    if (!worldPositionStays) return obj.Instantiate(parent);
    const Ref<SceneObject> copy = obj.Instantiate();
    copy->SetParent(parent, SceneObject::Keep::WorldPlacement);
    return copy;
}

std::string GetHierarchyPath(Ref<SceneObject> tf, std::string_view separator, bool isContainSelfName) {
    if (!tf) return {};
    const Ref<SceneObject> parent = tf->Parent();
    std::string path = GetHierarchyPath(parent, separator);
    if (!isContainSelfName) return path;
    if (parent) path += separator;
    return path + tf->Name();
}

bool IsRootTransform(const SceneObject& tf) {
    return !tf.Parent();
}

bool IsRootInHierarchy(const SceneObject& go) {
    return IsRootTransform(go);
}

Ref<SceneObject> GetRootTransform(SceneObject& tf, bool isRootContainSelf) {
    if (const Ref<SceneObject> parent = tf.Parent()) return GetRootTransform(*parent);
    return isRootContainSelf ? &tf : nullptr;
}

}  // namespace Kestrane::Script::Utils::ExtentionHelper
