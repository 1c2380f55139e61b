#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Archive;
class Asset;
}  // namespace Engine

namespace Kestrane::Script::Skin {

enum class ESkinCompType { Template, Material, MaterialColor, CameraColor };

/// How one part of a skin is found in the scene, and how it is applied.
struct SkinCompConfig {
    ESkinCompType ECompType = ESkinCompType::Template;
    /// Of the object that holds the part: from the skin's own holder, or with a leading "/" from the scene's roots.
    /// Empty for a part that needs none.
    std::string HierarchyPath;
    /// Whether an archive without the part is at fault.
    bool IsMissingLogError = false;
    /// Whether applying no asset is in order.
    bool IsResCanBeNull = true;
    /// Whether the holder and what it shows survive scene changes.
    bool IsDontDestroyOnLoad = false;
    /// Whether the holder is under the persistent root already.
    bool IsDontDestroyOnLoadHasSet = false;
    /// Whether the root above the holder may be kept, when the holder is not a root itself.
    bool IsEnsureRootTransform = false;

    bool IsDontReset() const { return IsDontDestroyOnLoad; }
    std::string_view FileSuffix() const;
    /// The asset of the type that this part takes, or null.
    std::shared_ptr<Engine::Asset> LoadFrom(Engine::Archive& archive, std::string_view path) const;
    Engine::Ref<Engine::SceneObject> FindHolder(Engine::Ref<Engine::SceneObject> skinHolder) const;
    /// Moves the holder under the persistent root, the first time. False when it is no root and had to be one.
    bool KeepAcrossScenes(Engine::Ref<Engine::SceneObject> holder);
};

}  // namespace Kestrane::Script::Skin
