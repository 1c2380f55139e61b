/*
 * Notes where each entry of each archive was defined, then uses these names to report duplicates
 * and references that lead nowhere.
 */
#include "bake/pipeline/Catalog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/data/References.h"
#include "bake/text/StringCompiler.h"

namespace Bake {

void Catalog::Add(const std::string& archive, const Entry& entry) {
    const auto [first, isNew] = _archives[archive].emplace(entry.name, entry.where);
    // A duplicate leaves the first place in the map, so each later one is reported against that.
    if (!isNew) {
        _errors.push_back(fmt::format("{}: '{}' is already defined at {}", entry.where.ToString(), entry.name,
                                      first->second.ToString()));
    }
    // Every language has every key, so one table tells them all.
    if (archive == RESOURCES && entry.name.starts_with(TABLE_PREFIX) && _stringKeys.empty()) {
        const auto table = nlohmann::json::parse(entry.bytes);
        for (const auto& text : table.items()) {
            _stringKeys.insert(text.key());
        }
    }
}

void Catalog::Check(const Reference& reference) {
    const auto& [archive, name] = reference.asset;
    const std::string where = reference.where.ToString();
    // String keys lie inside a table and are no entries themselves, so they have their own set.
    if (reference.suffix == STRING_KEY) {
        if (_stringKeys.contains(name) || _broken.contains(std::string(RESOURCES))) return;
        _errors.push_back(fmt::format("{}: the string table has no key '{}'", where, name));
    } else if (!_archives[archive].contains(name + reference.suffix) && !_broken.contains(archive)) {
        // Dropping the suffix's dot makes it a noun: ".sprite" reads "has no sprite 'x'".
        _errors.push_back(
            fmt::format("{}: the archive '{}' has no {} '{}'", where, archive, reference.suffix.substr(1), name));
    }
}

}  // namespace Bake
