#include "engine/assets/Archive.h"

#include <cstdlib>

#include <zip.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::string_view ARCHIVE_FOLDER = "AssetBundles";
constexpr std::string_view RESOURCES = "resources";
constexpr char ARCHIVE_SEPARATOR = ':';

/// libzip converts the date of every entry as it opens a file, and while TZ is unset the C library looks at the zone
/// file anew each time: nine tenths of the cost of opening the level package. Naming that file lets it be cached.
/// This runs before main, when no other thread can be reading the environment.
[[maybe_unused]] const bool s_isTimeZoneNamed = setenv("TZ", ":/etc/localtime", 0) == 0;

/// The build tree keeps the assets beside bin/, an installation under share/.
std::filesystem::path FindShippedRoot() {
    std::error_code ignored;
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const auto installed = prefix / "share" / "kestrane";
    return std::filesystem::exists(installed / ARCHIVE_FOLDER, ignored) ? installed : prefix / "assets";
}

struct Shipped {
    std::mutex mutex;
    std::filesystem::path root = FindShippedRoot();
    std::map<std::string, std::weak_ptr<Archive>, std::less<>> open;
    std::shared_ptr<Archive> resources;
};

Shipped& GetShipped() {
    static Shipped shipped;
    return shipped;
}

/// An asset, and the archive that knows it by name, held until the next UnloadUnusedAssets that finds it unused.
struct Kept {
    std::shared_ptr<Archive> archive;
    std::shared_ptr<Asset> asset;
};

std::vector<Kept>& KeptAssets() {
    static auto* kept = new std::vector<Kept>;  // Never destroyed: assets may hold what needs a GL context to go.
    return *kept;
}

}  // namespace

Archive::Archive(std::string name, zip* file) : _name(std::move(name)), _zip(file) {}

Archive::~Archive() {
    zip_discard(_zip);
}

std::shared_ptr<Archive> Archive::Open(const std::filesystem::path& file) {
    zip* opened = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    return opened != nullptr ? std::shared_ptr<Archive>(new Archive(file.filename(), opened)) : nullptr;
}

std::shared_ptr<Archive> Archive::OpenShipped(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return nullptr;
    Shipped& shipped = GetShipped();
    const std::scoped_lock lock(shipped.mutex);
    std::weak_ptr<Archive>& known = shipped.open[std::string(name)];
    std::shared_ptr<Archive> archive = known.lock();
    if (!archive) known = archive = Open(shipped.root / ARCHIVE_FOLDER / name);
    return archive;
}

Archive& Archive::Resources() {
    const std::shared_ptr<Archive> archive = OpenShipped(RESOURCES);
    if (!archive)
        throw std::runtime_error(fmt::format("the game's assets are missing from {}", ShippedRoot().string()));
    const std::scoped_lock lock(GetShipped().mutex);
    GetShipped().resources = archive;
    return *archive;
}

std::filesystem::path Archive::ShippedRoot() {
    const std::scoped_lock lock(GetShipped().mutex);
    return GetShipped().root;
}

void Archive::SetShippedRoot(std::filesystem::path folder) {
    Shipped& shipped = GetShipped();
    const std::scoped_lock lock(shipped.mutex);
    shipped.root = std::move(folder);
    shipped.open.clear();
    shipped.resources.reset();
}

void Archive::UnloadUnusedAssets() {
    // Freeing a material may leave its texture unused, so go on until a pass frees nothing.
    while (std::erase_if(KeptAssets(), [](const Kept& kept) { return kept.asset.use_count() == 1; }) > 0) {
    }
}

std::vector<std::string> Archive::EntryNames() const {
    const std::scoped_lock lock(_zipMutex);
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(_zip, 0); ++index) {
        if (const char* name = zip_get_name(_zip, index, ZIP_FL_ENC_RAW)) names.emplace_back(name);
    }
    return names;
}

std::optional<std::string> Archive::ReadBytes(std::string_view entry, size_t maxBytes) const {
    const std::scoped_lock lock(_zipMutex);
    zip_stat_t stat;
    if (zip_stat(_zip, std::string(entry).c_str(), 0, &stat) != 0 || stat.size > maxBytes) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_zip, stat.index, 0), &zip_fclose);
    if (!file) return std::nullopt;

    std::string bytes(stat.size, '\0');
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size()))
        return std::nullopt;
    // Reading past the end is what makes libzip compare the checksum.
    char beyondEnd = 0;
    if (zip_fread(file.get(), &beyondEnd, 1) != 0) return std::nullopt;
    return bytes;
}

std::shared_ptr<Asset> Archive::LoadAsset(std::string_view name, std::string_view suffix, Decoder decode) {
    if (const size_t separator = name.find(ARCHIVE_SEPARATOR); separator != std::string_view::npos) {
        const std::shared_ptr<Archive> other = OpenShipped(name.substr(0, separator));
        return other ? other->LoadAsset(name.substr(separator + 1), suffix, decode) : nullptr;
    }
    if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
    const std::string entry = fmt::format("{}{}", name, suffix);
    if (const auto known = _loaded.find(entry); known != _loaded.end() && !known->second.expired()) {
        return known->second.lock();
    }

    std::optional<std::string> bytes = ReadBytes(entry);
    if (!bytes) return nullptr;
    try {
        std::shared_ptr<Asset> asset = decode({std::string(name), std::move(*bytes), shared_from_this()});
        _loaded[entry] = asset;
        KeptAssets().push_back({shared_from_this(), asset});
        return asset;
    } catch (const std::exception& error) {
        Log::Error("Cannot load {} of {}: {}", entry, _name, error.what());
        return nullptr;
    }
}

}  // namespace Engine
