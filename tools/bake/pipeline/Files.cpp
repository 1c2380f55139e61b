/*
 * Reads whole files, replaces them by way of a draft beside the target, and hashes bytes.
 */
#include "bake/pipeline/Files.h"

#include <fstream>
#include <random>

#include <fmt/format.h>
#include <xxhash.h>

namespace Bake {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // The error code makes a missing file an empty result instead of an exception.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The draft shares the target's folder because a rename replaces a file in one step only
    // within one file system.
    const auto draft = path.parent_path() / fmt::format(".{}.{:x}", path.filename().string(), std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is buffered, so a failed write shows before the rename.
    file.close();
    if (!file) {
        std::filesystem::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

std::string Hash(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

}  // namespace Bake
