/*
 * Lists the files under a root once and hands out their text, YAML and digests on demand. Load
 * reads a file at its first use and keeps the result, so all workers see the same bytes throughout
 * a bake. One lock guards the map of files, and one in each file guards its parsing, so different
 * files can be parsed at once.
 */
#include "bake/pipeline/Content.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "bake/Yaml.h"
#include "bake/pipeline/Files.h"

namespace Bake {
namespace {

/// The folder whose subfolders are archives.
constexpr std::string_view SKINS = "skins/";
constexpr std::string_view LISTING_MARK = "/*";

// "skins/red/a.svg" belongs to "red", but "skins/a.svg" has no further folder and belongs to
// "skins".
size_t ArchiveStart(std::string_view path) {
    return path.starts_with(SKINS) && path.find('/', SKINS.size()) != std::string_view::npos ? SKINS.size() : 0;
}

}  // namespace

Content::Content(std::filesystem::path root) : _root(std::move(root)) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(_root)) {
        const std::string name = file.path().filename().string();
        if (!file.is_regular_file() || name.starts_with('.') || name.ends_with('~')) continue;
        _paths.push_back(file.path().lexically_relative(_root).generic_string());
    }
    // Directories are walked in no fixed order, while listing digests and the choice of an
    // archive's first file need one. Numbers sort by value, so "a2" comes before "a10".
    std::ranges::sort(_paths,
                      [](const auto& left, const auto& right) { return strverscmp(left.c_str(), right.c_str()) < 0; });
}

std::string Content::ArchiveOf(std::string_view path) {
    path.remove_prefix(ArchiveStart(path));
    const size_t slash = path.find('/');
    return slash == std::string_view::npos ? "" : std::string(path.substr(0, slash));
}

std::string Content::PathInArchive(std::string_view path) {
    // Without a slash, npos + 1 wraps round to 0 and the whole path is kept.
    return std::string(path.substr(path.find('/', ArchiveStart(path)) + 1));
}

std::string Content::Listing(std::string_view archive, std::string_view suffix) {
    return fmt::format("{}{}{}", archive, LISTING_MARK, suffix);
}

std::vector<std::string> Content::List(std::string_view archive, std::string_view suffix) const {
    std::vector<std::string> paths;
    for (const std::string& path : _paths) {
        if (path.ends_with(suffix) && ArchiveOf(path) == archive) paths.push_back(path);
    }
    return paths;
}

const std::string& Content::Text(const std::string& path) const {
    const File& file = Load(path);
    if (!file.text) throw Error({path}, "cannot be read");
    return *file.text;
}

const Node& Content::Yaml(const std::string& path) const {
    const std::string& text = Text(path);
    File& file = Load(path);
    const std::lock_guard lock(file.mutex);
    // Parsed under the file's lock, so workers that ask together share one tree.
    if (!file.yaml) file.yaml = ParseYaml(text, path);
    return *file.yaml;
}

std::string Content::Digest(const std::string& input) const {
    const size_t mark = input.find(LISTING_MARK);
    if (mark == std::string::npos) return Load(input).digest;
    const auto paths = List(input.substr(0, mark), input.substr(mark + LISTING_MARK.size()));
    // Covers the paths only: adding, removing or renaming a file changes it, but editing one does
    // not.
    return Hash(fmt::format("{}", fmt::join(paths, "\n")));
}

Content::File& Content::Load(const std::string& path) const {
    const std::lock_guard lock(_mutex);
    auto [place, isNew] = _files.try_emplace(path);
    File& file = place->second;
    // A failed read is remembered as well, and is not tried again.
    if (isNew) {
        file.text = ReadFile(_root / path);
        if (file.text) file.digest = Hash(*file.text);
    }
    return file;
}

}  // namespace Bake
