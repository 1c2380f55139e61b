#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// What differs from one build or installation to the next: servers, keys, ids and switches.
///
/// The shipped resource "Config/Settings" declares every key with its type and its value; a player's or a tester's file
/// overrides some of them. docs/settings.md explains each.
class Settings {
public:
    /// Throws, naming the key, when the file has one that is unknown or of the wrong type. An empty path means no file.
    static Settings Load(const std::filesystem::path& overrideFile);

    std::string Text(std::string_view key) const;
    bool Flag(std::string_view key) const;
    const nlohmann::ordered_json& Value(std::string_view key) const;

private:
    std::shared_ptr<const nlohmann::ordered_json> _values;
};
