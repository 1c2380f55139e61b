#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Archive.h"
#include "engine/scene/Sequence.h"

/// Opens the shipped archives by name, and keeps them open until told otherwise.
namespace AssetBundleHelper {

inline constexpr std::string_view ASSET_BUNDLE_FOLDER = "AssetBundles";

/// Null, without a message, when it cannot be opened.
std::shared_ptr<Engine::Archive> Load(std::string_view bundleName);
/// It closes when the caller lets go of it.
std::shared_ptr<Engine::Archive> LoadWithoutCache(std::string_view bundleName);
/// False when it is not cached. With `unloadAllLoadedObjects` its assets are freed too, but for those still in use.
bool Unload(std::string_view bundleName, bool unloadAllLoadedObjects);
/// Forgets every archive, for the end of a run.
void UnloadAll();
/// Opens and caches them one after the other, off the main thread. One that fails is logged and skipped.
Engine::Sequence LoadAsync(std::vector<std::string> bundleNames);

/// None when the archive, which is logged, or the asset is missing.
std::optional<std::string> LoadMsgPackFromBundle(std::string_view bundleName, std::string_view assetName);

/// The record that `deserialize` makes of an asset's bytes.
template <class T, class Deserializer>
std::optional<T> LoadMsgPack(std::string_view bundleName, std::string_view assetName, Deserializer deserialize) {
    const std::optional<std::string> bytes = LoadMsgPackFromBundle(bundleName, assetName);
    return bytes ? std::optional<T>(deserialize(*bytes)) : std::nullopt;
}

}  // namespace AssetBundleHelper
