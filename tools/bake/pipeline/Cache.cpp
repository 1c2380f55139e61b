/*
 * Keeps products on disk in two steps. A file named by the recipe lists the inputs that the
 * compiler read, with their digests; a file named by the recipe, "=" and that list holds the
 * product. Find replaces the listed digests with those of the present content, so a changed input
 * leads to another name and thus to a miss.
 */
#include "bake/pipeline/Cache.h"

#include <chrono>
#include <cstdlib>

#include <fmt/ranges.h>
#include <msgpack.hpp>

#include "bake/pipeline/Content.h"
#include "bake/pipeline/Files.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

using Inputs = std::map<std::string, std::string>;
using EntryRecord = std::tuple<std::string, std::string, std::string, int, bool>;
using ReferenceRecord = std::tuple<std::string, std::string, std::string, std::string, int>;
using ProductRecord = std::pair<std::vector<EntryRecord>, std::vector<ReferenceRecord>>;

constexpr std::chrono::days LIFETIME{30};
/// The number is that of the records' layout.
constexpr std::string_view EXTENSION = ".bake1";

fs::path FileOf(const fs::path& folder, const std::string& recipe, const Inputs& inputs = {}) {
    return folder / Hash(fmt::format("{}\n{}", recipe, inputs)).append(EXTENSION);
}

template <typename Record>
void Write(const fs::path& path, const Record& record) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, record);
    const std::string_view body(buffer.data(), buffer.size());
    // The body's hash goes first, so that Read can tell whether the file is intact.
    ReplaceFile(path, Hash(body).append(body));
}

template <typename Record>
std::optional<Record> Read(const fs::path& path) {
    static const size_t HASH_SIZE = Hash("").size();
    const auto bytes = ReadFile(path);
    if (!bytes || bytes->size() < HASH_SIZE) return std::nullopt;
    const auto body = std::string_view(*bytes).substr(HASH_SIZE);
    // Checked before unpacking, which would throw on a damaged body; this way the caller just sees
    // a miss.
    if (!bytes->starts_with(Hash(body))) return std::nullopt;
    return msgpack::unpack(body.data(), body.size())->as<Record>();
}

}  // namespace

fs::path Cache::ChooseFolder(const fs::path& fallback) {
    // A variable that is set but empty counts as unset.
    if (const char* chosen = std::getenv("KESTRANE_BAKE_CACHE"); chosen != nullptr && *chosen != 0) return chosen;
    if (const char* home = std::getenv("HOME")) {
        fs::path shared = fs::path(home) / ".cache/kestrane/bake";
        if (fs::is_directory(shared)) return shared;
    }
    return fallback;
}

std::optional<Product> Cache::Find(const std::string& recipe, const Content& content) const {
    auto inputs = Read<Inputs>(FileOf(_folder, recipe));
    if (!inputs) return std::nullopt;
    for (auto& [input, digest] : *inputs) {
        // The stored digest is of use only to Store's naming; what counts now is the input's
        // present state.
        digest = content.Digest(input);
    }
    auto record = Read<ProductRecord>(FileOf(_folder, recipe + "=", *inputs));
    if (!record) return std::nullopt;

    Product product;
    for (auto& [name, bytes, file, line, compress] : record->first) {
        product.entries.push_back({name, std::move(bytes), {file, line}, compress});
    }
    for (const auto& [archive, name, suffix, file, line] : record->second) {
        product.references.push_back({{archive, name}, suffix, {file, line}});
    }
    return product;
}

void Cache::Store(const std::string& recipe, const Inputs& inputs, const Product& product) const {
    ProductRecord record;
    for (const auto& [name, bytes, where, compress] : product.entries) {
        record.first.emplace_back(name, bytes, where.file, where.line, compress);
    }
    for (const auto& [asset, suffix, where] : product.references) {
        record.second.emplace_back(asset.archive, asset.name, suffix, where.file, where.line);
    }
    // The product goes before the list, so a bake that finds the new list can also find its
    // product.
    Write(FileOf(_folder, recipe + "=", inputs), record);
    Write(FileOf(_folder, recipe), inputs);
}

void Cache::Prune() const {
    const auto oldest = fs::file_time_type::clock::now() - LIFETIME;
    std::error_code error;
    for (const auto& file : fs::directory_iterator(_folder, error)) {
        // The error code keeps the calls from throwing when another bake has just removed the same
        // file; a missing folder likewise gives an empty walk.
        if (file.path().extension() == EXTENSION && file.last_write_time(error) < oldest) fs::remove(file, error);
    }
}

}  // namespace Bake
