/*
 * Builds the settings from the shipped table and lays an optional override file over it. Both
 * texts go through the same parser, and the override is then checked against the shipped keys and
 * types before the result is frozen behind a shared pointer. Any failure throws, so a caller never
 * receives half-merged values.
 */
#include "app/Settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Archive.h"
#include "engine/storage/Files.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view SHIPPED_SETTINGS = "Config/Settings";

// With exceptions switched off, malformed text parses to a discarded value, which is no object
// either, so the second check reports bad syntax and a wrong top-level type alike.
Json ParseObject(const std::optional<std::string>& text, std::string_view source) {
    if (!text) throw std::runtime_error(fmt::format("the settings {} are missing", source));
    Json values = Json::parse(*text, nullptr, false);
    if (!values.is_object()) throw std::runtime_error(fmt::format("the settings {} are not a JSON object", source));
    return values;
}

/// A shipped object with keys is a table of its own, checked key by key; an empty one takes anything.
void Override(Json& values, const Json& overrides) {
    for (const auto& [key, value] : overrides.items()) {
        const auto known = values.find(key);
        if (known == values.end()) throw std::runtime_error(fmt::format("there is no setting \"{}\"", key));
        // Type names are compared as text. Integers and fractions are both "number", so 2 may
        // replace 0.5, but "2" may not.
        if (std::string_view(known->type_name()) != value.type_name()) {
            throw std::runtime_error(fmt::format("the setting \"{}\" must be of type {}", key, known->type_name()));
        }
        if (known->is_object() && !known->empty()) {
            // Merging key by key keeps the shipped values that the override leaves out. Arrays and
            // empty objects are replaced whole.
            Override(*known, value);
        } else {
            *known = value;
        }
    }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& overrideFile) {
    Json values = ParseObject(Engine::Archive::Resources().ReadBytes(SHIPPED_SETTINGS), SHIPPED_SETTINGS);
    if (!overrideFile.empty()) Override(values, ParseObject(Engine::Files::Read(overrideFile), overrideFile.string()));

    Settings settings;
    settings._values = std::make_shared<Json>(std::move(values));
    return settings;
}

std::string Settings::Text(std::string_view key) const {
    return Value(key).get<std::string>();
}

bool Settings::Flag(std::string_view key) const {
    return Value(key).get<bool>();
}

const Json& Settings::Value(std::string_view key) const {
    // Throws for an unknown key. The reference lasts as long as some copy of these settings does.
    return _values->at(key);
}
