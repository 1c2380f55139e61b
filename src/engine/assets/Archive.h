#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

struct zip;

namespace Engine {

/// A ZIP file of named assets. It closes when the last holder lets go; assets taken from it stay good.
///
/// Opening and reading bytes are safe on any thread; assets are loaded on the main thread.
class Archive : public std::enable_shared_from_this<Archive> {
public:
    /// The largest entry that is unpacked unless the reader asks for less.
    static constexpr size_t MAX_ENTRY_BYTES = 64U << 20U;

    /// Null for a missing or damaged file.
    static std::shared_ptr<Archive> Open(const std::filesystem::path& file);
    /// An archive that ships with the game. While it is open, every caller gets the same one.
    static std::shared_ptr<Archive> OpenShipped(std::string_view name);
    /// The shipped archive "resources": what code reads by path. Throws when it is missing.
    static Archive& Resources();

    /// The folder of the shipped assets, which holds "AssetBundles". By default it is found beside the executable.
    static std::filesystem::path ShippedRoot();
    static void SetShippedRoot(std::filesystem::path folder);
    /// Frees the loaded assets that nothing holds. Until then they are kept, so that asking again is cheap.
    static void UnloadUnusedAssets();

    ~Archive();

    const std::string& Name() const { return _name; }
    /// In stored order.
    std::vector<std::string> EntryNames() const;
    /// None for an entry that is missing, damaged or too large.
    std::optional<std::string> ReadBytes(std::string_view entry, size_t maxBytes = MAX_ENTRY_BYTES) const;

    /// The asset of that name, with or without its type's suffix; "ARCHIVE:NAME" looks into another shipped archive.
    /// Null when there is none, or when it cannot be decoded, which is logged.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadAsset(name, T::SUFFIX, [](const AssetSource& source) {
            return std::shared_ptr<Asset>(std::make_shared<T>(source));
        }));
    }

    /// Every asset of a type whose name begins with the prefix, in stored order.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view prefix = {}) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& entry : EntryNames()) {
            if (!entry.starts_with(prefix) || !entry.ends_with(T::SUFFIX)) continue;
            if (auto asset = Load<T>(entry)) assets.push_back(std::move(asset));
        }
        return assets;
    }

private:
    using Decoder = std::shared_ptr<Asset> (*)(const AssetSource&);

    Archive(std::string name, zip* file);
    std::shared_ptr<Asset> LoadAsset(std::string_view name, std::string_view suffix, Decoder decode);

    std::string _name;
    zip* _zip;
    mutable std::mutex _zipMutex;
    std::map<std::string, std::weak_ptr<Asset>, std::less<>> _loaded;
};

}  // namespace Engine
