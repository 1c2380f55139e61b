#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Hash.h"

/// Downloaded files, kept in the data folder by name and version. Nothing is kept or handed out before its size, its
/// checksum and its content have been checked. Main thread only.
namespace Engine::DownloadCache {

struct Request {
    std::string url;
    /// Letters, digits, '.', '_' and '-', and not starting with a dot; any other name fails.
    std::string name;
    /// Names the version.
    Hash128 hash;
    /// The CRC-32 of the whole file.
    uint32_t crc = 0;
    size_t maxBytes = size_t{64} << 20;
    float timeoutSeconds = 120.0F;
    /// Judges the content, on the main thread; false or an exception refuses it. The path holds only during the call.
    std::function<bool(const std::filesystem::path&)> validator;
};

struct Outcome {
    /// The file in the cache; empty after a failure.
    std::filesystem::path file;
    /// Zero when the cache had the file.
    size_t downloadedBytes = 0;
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// Gets one file, from the cache if it is there and sound, else from its address. Dropping it cancels the download.
class Download {
public:
    explicit Download(Request request);
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    /// Takes the next step too, so ask every frame.
    bool IsDone();
    /// Throws `std::logic_error` before the download is done.
    const Outcome& Result() const;

private:
    class Steps;
    std::unique_ptr<Steps> _steps;
};

void RemoveOtherVersions(std::string_view name, const Hash128& kept);
void RemoveAllVersions(std::string_view name);

}  // namespace Engine::DownloadCache
