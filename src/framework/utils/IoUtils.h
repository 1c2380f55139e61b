#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// JSON files in the private data folder, named relative to it, and JSON texts among the shipped resources.
///
/// A record type supplies `to_json` and `from_json` for `nlohmann::ordered_json`. Main thread only.
namespace IoUtils {

using Json = nlohmann::ordered_json;

std::filesystem::path PersistentDataPathCombine(const std::filesystem::path& path);
/// None for a missing file.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);
/// None for a file that is missing, empty or holds only `null`. Throws `Json::parse_error` for one that is not JSON.
std::optional<Json> ReadJson(const std::filesystem::path& path);
/// Throws when there is no such resource.
Json ReadJsonResource(std::string_view path);

/// Replaces the file in one step. If the disk refuses, the old file stays and the write is tried again later.
void WriteJsonFile(const std::filesystem::path& path, const Json& data);
/// Replaces `dest` in one step.
void MoveFile(const std::filesystem::path& src, const std::filesystem::path& dest);
/// A missing file is no error.
void DeleteFile(const std::filesystem::path& path);

/// None for a missing or empty file.
template <class T>
std::optional<T> ReadJsonFile(const std::filesystem::path& path) {
    const std::optional<Json> json = ReadJson(path);
    return json ? std::optional(json->get<T>()) : std::nullopt;
}

/// False, leaving a fresh T, for a missing or empty file and for JSON that does not fit T. A syntax error is thrown.
template <class T>
bool TryReadJsonFile(const std::filesystem::path& path, T& value) {
    value = T{};
    const std::optional<Json> json = ReadJson(path);
    if (!json) return false;
    try {
        value = json->get<T>();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

template <class T>
T ReadJsonFileFromResource(std::string_view path) {
    return ReadJsonResource(path).get<T>();
}

}  // namespace IoUtils
