/*
 * Turns data sources into archive entries whose bytes are JSON, or empty for library definitions.
 * The YAML kinds share CompileEachKey, which makes one entry of each top-level key, while a JSON
 * file is checked and passed on as a whole.
 */
#include "bake/data/DataCompilers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/data/References.h"
#include "bake/pipeline/Content.h"

namespace Bake {
namespace {

enum class Names { Unchecked, Checked };

Entries CompileEachKey(Source& source, const std::string& suffix, Names names) {
    Entries entries;
    for (const auto& [name, value] : source.Yaml().Members()) {
        // Only notes the references; whether the assets exist is settled later.
        if (names == Names::Checked) RequireNamedAssets(value, source);
        entries.push_back({name + suffix, value.ToJson().dump(), value.Where()});
    }
    return entries;
}

}  // namespace

Entries CompileJson(Source& source) {
    const std::string& text = source.Text();
    try {
        // The parsed value is thrown away: parsing only serves to find faults, and the entry gets
        // the text unchanged.
        std::ignore = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::parse_error& error) {
        const auto breaks = std::ranges::count(std::string_view(text).substr(0, error.byte - 1), '\n');
        throw Error({source.Path(), static_cast<int>(breaks) + 1}, error.what());
    }
    const std::string path = Content::PathInArchive(source.Path());
    return {{path.substr(0, path.rfind('.')), text, {source.Path()}}};
}

Entries CompileMaterials(Source& source) {
    return CompileEachKey(source, ".mat", Names::Checked);
}

Entries CompileClips(Source& source) {
    return CompileEachKey(source, ".clip", Names::Unchecked);
}

Entries CompileSkeletons(Source& source) {
    return CompileEachKey(source, ".skeleton", Names::Checked);
}

Entries ListDefinitions(Source& source) {
    // Takes the inner suffix: "car.model.yaml" has the stem "car.model", which leaves ".model".
    const std::string suffix = std::filesystem::path(source.Path()).stem().extension().string();
    Entries entries;
    for (const auto& [name, value] : source.Yaml().Members()) {
        // Every model file may have a palette and parts of its own.
        if (suffix == ".model" && (name == "palette" || name.starts_with('_'))) continue;
        entries.push_back({name + suffix, "", value.Where()});
    }
    return entries;
}

}  // namespace Bake
