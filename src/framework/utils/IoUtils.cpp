/*
 * Passes file work on to the engine's save files and converts between text and JSON. Reading a
 * file tells absence from damage: no content gives none, while broken JSON throws. Resources are
 * stricter, as a missing one throws too.
 */
#include "framework/utils/IoUtils.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/Archive.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFiles.h"

using namespace Engine;

namespace IoUtils {

std::filesystem::path PersistentDataPathCombine(const std::filesystem::path& path) {
    // An absolute path would replace the data folder instead of being appended to it.
    return DataFolder::Path() / path;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    return SaveFiles::Read(path);
}

std::optional<Json> ReadJson(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadTextFile(path);
    // The parser throws on blank text, so a file with only spaces, tabs or line breaks is treated
    // as a missing one.
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    Json json = Json::parse(*text);
    if (json.is_null()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

Json ReadJsonResource(std::string_view path) {
    const std::optional<std::string> text = Archive::Resources().ReadBytes(path);
    if (!text) throw std::runtime_error(fmt::format("there is no resource {}", path));
    return Json::parse(*text);
}

void WriteJsonFile(const std::filesystem::path& path, const Json& data) {
    SaveFiles::Write(path, data.dump());
}

void MoveFile(const std::filesystem::path& src, const std::filesystem::path& dest) {
    SaveFiles::Move(src, dest);
}

void DeleteFile(const std::filesystem::path& path) {
    SaveFiles::Remove(path);
}

}  // namespace IoUtils
