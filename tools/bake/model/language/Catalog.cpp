/*
 * Resolves the names used in a model file to YAML nodes, searching from near to far: the file, its
 * archive, then the library. Models are looked up afresh on each call, while the ordered list of
 * palettes is built once per file and kept.
 */
#include "bake/model/language/Catalog.h"

#include <algorithm>

#include "bake/pipeline/Content.h"

namespace Bake {
namespace {

constexpr std::string_view PALETTE_SUFFIX = "palette.model.yaml";

// Counts the slashes in the common beginning: "a/b/c" and "a/b/d" share 2.
auto SharedFolders(const std::string& path, const std::string& other) {
    return std::count(path.begin(), std::ranges::mismatch(path, other).in1, '/');
}

}  // namespace

Value Catalog::Open(const Node& node) {
    return {node, *this};
}

const Node* Catalog::FindModel(const std::string& name, const std::string& file) {
    if (const Node* own = _source.ReadYaml(file).Find(name)) return own;
    const AssetName asset = AssetName::Parse(name, Content::ArchiveOf(file));
    const Node* model = _source.Find(asset.archive, MODEL_SUFFIX, asset.name);
    return model != nullptr ? model : _source.Find(LIBRARY, MODEL_SUFFIX, name);
}

std::optional<Value> Catalog::FindConstant(std::string_view name, const std::string& file) {
    for (const Node* palette : PalettesOf(file)) {
        if (const Node* constant = palette->Find(name)) return Open(*constant);
    }
    return std::nullopt;
}

const std::vector<const Node*>& Catalog::PalettesOf(const std::string& file) {
    const auto [entry, isNew] = _palettesByFile.try_emplace(file);
    // An empty list is remembered too, so a file without palettes is not searched again.
    if (!isNew) return entry->second;

    std::vector<std::string> paths = _source.List(Content::ArchiveOf(file), PALETTE_SUFFIX);
    std::ranges::copy(_source.List(LIBRARY, PALETTE_SUFFIX), std::back_inserter(paths));
    // The stable sort leaves archive palettes ahead of library ones that share equally many
    // folders.
    std::ranges::stable_sort(paths, std::greater(), [&](const std::string& path) { return SharedFolders(path, file); });
    // Added after sorting, so that the file's own palette comes first whatever its path.
    paths.insert(paths.begin(), file);
    for (const std::string& path : paths) {
        if (const Node* palette = _source.ReadYaml(path).Find(PALETTE)) entry->second.push_back(palette);
    }
    return entry->second;
}

}  // namespace Bake
