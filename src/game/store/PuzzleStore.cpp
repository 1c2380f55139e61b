/*
 * Keeps one level package active and serves levels from it. Startup launches two sequences: one
 * reopens the release remembered in the preferences, the other asks the server for a newer one.
 * Both go through Download, which waits for a Fetch and hands its package to Activate. Whenever no
 * package is active, Active opens the built-in one, so levels can be read before any download
 * ends.
 */
#include "game/store/PuzzleStore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Archive.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/DownloadCache.h"
#include "engine/storage/Preferences.h"
#include "services/server/AccountManager.h"
#include "services/server/NetworkManager.h"
#include "shell/Managers.h"
#include "shell/analytics/Analytics.h"
#include "shell/assets/AssetBundleHelper.h"
#include "shell/player/UserDataManager.h"

using namespace Engine;

namespace {

constexpr const char* BUNDLE_NAME = "puzzles";
/// What early versions of the game called the package in the download cache.
constexpr const char* LEGACY_BUNDLE_NAME = "v1.1";
// Holds the JSON of the last release that was downloaded and activated after a server reply.
constexpr const char* CACHED_RELEASE_KEY = "cached_puzzles_rsp";

PuzzleBundle OpenBuiltin() {
    auto bundle = PuzzleBundle::Open(AssetBundleHelper::Load(BUNDLE_NAME), PuzzleStore::BUILTIN_PUZZLE_VERSION);
    if (!bundle) throw std::runtime_error("the built-in level package is missing or damaged");
    return std::move(*bundle);
}

// An unreadable record counts as none, so the next release that the server offers is not held back
// by it.
std::optional<OnlinePuzzleRelease> ReadCachedRelease() {
    const std::string text = Preferences::GetString(CACHED_RELEASE_KEY);
    if (text.empty()) return std::nullopt;
    try {
        return OnlinePuzzleRelease::FromJson(text);
    } catch (const std::exception& error) {
        Log::Warning("Ignoring the cached level release: {}", error.what());
        return std::nullopt;
    }
}

/// One package on its way from the cache or the server. The cache keeps no file that does not open as a package.
class Fetch {
public:
    // The validator stores the package through `this`, so the object must stay where it is until
    // the download ends. With a malformed hash no download starts: IsDone is true at once and
    // Result gives the error.
    explicit Fetch(const OnlinePuzzleRelease& release) {
        const auto hash = release.GetHash();
        if (!hash) return;
        // The archive stays open while the cache moves the file to its place. Its levels are proven one by one as they
        // are started: all of them at once would hold up the game.
        const auto open = [this, version = release.dataVersion](const std::filesystem::path& file) {
            _bundle = PuzzleBundle::Open(Archive::Open(file), version, LevelCheck::AllRules);
            return _bundle.has_value();
        };
        _download.emplace(DownloadCache::Request{
            .url = release.resource, .name = BUNDLE_NAME, .hash = *hash, .crc = release.crc, .validator = open});
    }

    bool IsDone() { return !_download || _download->IsDone(); }
    DownloadCache::Outcome Result() const {
        return _download ? _download->Result() : DownloadCache::Outcome{.error = "The package's hash is malformed"};
    }
    // Call it once, after a successful Result; without a package value() throws.
    PuzzleBundle TakeBundle() { return std::move(_bundle.value()); }

private:
    // Declared before the download so that it is destroyed after it, as the validator writes here.
    std::optional<PuzzleBundle> _bundle;
    std::optional<DownloadCache::Download> _download;
};

// Failures and real downloads are reported. A package that came from the cache has no downloaded
// bytes and sends no event.
void ReportDownload(const DownloadCache::Outcome& outcome, uint32_t version, double seconds) {
    if (!outcome.Ok()) {
        Log::Warning("{}", outcome.error);
        Analytics::LogEvent("Download_puzzle_failed", {{"duration", seconds}, {"error", outcome.error}});
    } else if (outcome.downloadedBytes > 0) {
        Analytics::LogEvent("Download_puzzle_succ", {{"duration", seconds}, {"version", version}});
    }
}

}  // namespace

void PuzzleStore::Startup() {
    Log::Info("PuzzleStore starting...");
    // Neither sequence waits for the other. Should the server's package be ready first, Activate
    // keeps the older cached one from replacing it.
    Run(LoadCachedBundle());
    Run(CheckForUpdate());
}

Puzzle PuzzleStore::LoadCurrentPuzzle() {
    return LoadPuzzle(Managers::UserData()->CurrentPuzzleIndex());
}

Puzzle PuzzleStore::LoadPuzzle(int globalIndex) {
    const PuzzleIndex index = GetPuzzleIndex(globalIndex);
    Log::Info("index:{}", index.ToString());
    auto puzzle = Active().Load(index);
    // A level that the active package cannot deliver is replaced by the built-in one at the same
    // position. Only if that fails too does the call throw.
    if (!puzzle) puzzle = OpenBuiltin().Load(index);
    if (!puzzle) throw std::runtime_error(fmt::format("the built-in level {} is damaged", index.GlobalIndex));
    return std::move(*puzzle);
}

PuzzleIndex PuzzleStore::GetPuzzleIndex(int globalIndex) {
    // Negative numbers count as 0, the first level.
    return Active().Pkg().GetPuzzleIndex(std::max(0, globalIndex));
}

std::string PuzzleStore::GetPuzzlePkgInfo() {
    const PuzzleBundle& bundle = Active();
    const std::string contents =
        fmt::format("{} c:{} b:{}", bundle.DataVersion(), bundle.Pkg().classicIds.size(), bundle.Pkg().bossIds.size());
    return _onlineRelease ? fmt::format("online:{} crc:{}", contents, _onlineRelease->crc) : "builtin:" + contents;
}

void PuzzleStore::OnReleaseReply(std::string_view body) {
    try {
        const OnlinePuzzleRelease release = OnlinePuzzleReleaseRsp::FromJson(body).defaultPackage;
        // An offer must beat both the built-in and the cached version. Equal numbers are skipped:
        // with 7 cached, 7 is ignored and 8 is fetched.
        if (release.dataVersion <= BUILTIN_PUZZLE_VERSION) {
            Log::Info("Builtin version is newer; Skip download");
        } else if (!release.isNewThan(ReadCachedRelease())) {
            Log::Info("Cached version is newer, skip download");
        } else {
            // The record is saved only after success, so a failed download leaves the earlier
            // release remembered and the new one can be tried again.
            Run(Download(release, [record = release.ToJson()](bool succeeded) {
                if (succeeded) Preferences::SetString(CACHED_RELEASE_KEY, record);
            }));
        }
    } catch (const std::exception& error) {
        // The message may quote the request or reply, so the token is taken out before logging.
        Log::Warning("Exception:{}", NetworkManager::WithoutToken(error.what()));
    }
}

Sequence PuzzleStore::LoadCachedBundle() {
    const auto cached = ReadCachedRelease();
    // After an update of the game the built-in package can be newer than the cached one, which is
    // then passed over.
    if (cached && cached->dataVersion >= BUILTIN_PUZZLE_VERSION) {
        // Needs no callback, as the preferences already hold this release.
        Sequence download = Download(*cached, nullptr);
        co_await download;
    }
    // Opens the built-in package if the cached one did not become active, so that one is ready
    // before the status says Started.
    Active();
    _status = ManagerStatus::Started;
    Log::Info("LoadCachedBundle finished");
}

Sequence PuzzleStore::CheckForUpdate() {
    co_await AccountManager::WaitUntilStarted();
    Managers::Network()->GET("online_release", this, [this](bool ok, const std::string& body) {
        // A failed request changes nothing; the active package stays in use.
        if (ok) OnReleaseReply(body);
    });
}

// Takes the release by value because the sequence lives on over many frames, after the caller's
// own copy is gone.
Sequence PuzzleStore::Download(OnlinePuzzleRelease release, std::function<void(bool)> onDone) {
    const int64_t startedAt = Clock::UnixMilliseconds();
    Fetch fetch(release);
    while (!fetch.IsDone()) {
        co_await NextFrame();
    }
    const double seconds = static_cast<double>(Clock::UnixMilliseconds() - startedAt) / 1000;

    const DownloadCache::Outcome outcome = fetch.Result();
    // False also for a sound package if a newer one became active meanwhile, so the callback does
    // not record the older release. The && keeps TakeBundle from running without a package.
    const bool succeeded = outcome.Ok() && Activate(fetch.TakeBundle(), release);
    if (outcome.Ok()) {
        DownloadCache::RemoveAllVersions(LEGACY_BUNDLE_NAME);
        // Keeps the file of the active release, which is not this one if Activate refused it. The
        // value is present either way: Activate has just set it, or refused because it was set.
        DownloadCache::RemoveOtherVersions(BUNDLE_NAME, _onlineRelease.value().GetHash().value());
    }
    ReportDownload(outcome, release.dataVersion, seconds);
    if (onDone) onDone(succeeded);
}

bool PuzzleStore::Activate(PuzzleBundle bundle, const OnlinePuzzleRelease& release) {
    // Only a strictly newer active release wins, so the same version may be activated again.
    if (_onlineRelease && _onlineRelease->isNewThan(release)) return false;
    if (_bundle) {
        Log::Info("Unload the old bundle");
        AssetBundleHelper::Unload(BUNDLE_NAME, false);
    }
    _bundle = std::move(bundle);
    // Changes together with the package, so that GetPuzzlePkgInfo describes the one in use.
    _onlineRelease = release;
    return true;
}

// The reference is good for immediate use only, since a later Activate replaces the package behind
// it.
const PuzzleBundle& PuzzleStore::Active() {
    if (!_bundle) _bundle = OpenBuiltin();
    return *_bundle;
}
