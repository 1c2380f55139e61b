/*
 * Opens archives by name and shares them through one map. A cached name is answered from the map,
 * while a miss in `Load` opens the archive on the calling thread. `LoadAsync` fills the same map,
 * but leaves the opening to a worker, one archive at a time. The map has no lock, so the worker
 * never touches it: it writes to an `Opening`, and the waiting sequence adds the result.
 */
#include "shell/assets/AssetBundleHelper.h"

#include <atomic>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"

using namespace Engine;

namespace AssetBundleHelper {
namespace {

std::map<std::string, std::shared_ptr<Archive>, std::less<>> s_bundleCache;

// Shared by the worker and the waiting sequence, so it outlives whichever of them ends first.
struct Opening {
    std::shared_ptr<Archive> archive;  ///< The worker's until isDone.
    std::atomic<bool> isDone = false;
};

std::shared_ptr<const Opening> OpenInBackground(const std::string& bundleName) {
    auto opening = std::make_shared<Opening>();
    WorkerPool::Run([opening, bundleName] {
        opening->archive = Archive::OpenShipped(bundleName);
        // Set last: whoever reads true also sees the finished archive pointer.
        opening->isDone = true;
    });
    return opening;
}

// Takes the name by value, as the sequence runs on after the call that made it has returned.
Sequence LoadOneAsync(std::string bundleName) {
    const std::shared_ptr<const Opening> opening = OpenInBackground(bundleName);
    do {
        co_await NextFrame();
    } while (!opening->isDone);

    const bool isCached = opening->archive && s_bundleCache.emplace(bundleName, opening->archive).second;
    if (!isCached) Log::Info("Failed to load AssetBundle!");
}

}  // namespace

std::shared_ptr<Archive> Load(std::string_view bundleName) {
    if (const auto cached = s_bundleCache.find(bundleName); cached != s_bundleCache.end()) return cached->second;
    std::shared_ptr<Archive> archive = LoadWithoutCache(bundleName);
    // A failed opening is not remembered, so the next call tries again.
    if (archive) s_bundleCache.emplace(bundleName, archive);
    return archive;
}

std::shared_ptr<Archive> LoadWithoutCache(std::string_view bundleName) {
    return Archive::OpenShipped(bundleName);
}

bool Unload(std::string_view bundleName, bool unloadAllLoadedObjects) {
    const auto cached = s_bundleCache.find(bundleName);
    if (cached == s_bundleCache.end()) return false;
    // Comes before the freeing of unused assets, so that the cache's own hold on the archive is
    // gone by then.
    s_bundleCache.erase(cached);
    if (unloadAllLoadedObjects) Archive::UnloadUnusedAssets();
    return true;
}

void UnloadAll() {
    s_bundleCache.clear();
}

Sequence LoadAsync(std::vector<std::string> bundleNames) {
    for (const std::string& bundleName : bundleNames) {
        co_await LoadOneAsync(bundleName);
    }
}

std::optional<std::string> LoadMsgPackFromBundle(std::string_view bundleName, std::string_view assetName) {
    const std::shared_ptr<Archive> archive = Load(bundleName);
    if (archive) return archive->ReadBytes(assetName);
    Log::Info("Failed to load AssetBundle : {}", bundleName);
    return std::nullopt;
}

}  // namespace AssetBundleHelper
