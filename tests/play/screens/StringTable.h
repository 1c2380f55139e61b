#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Archive.h"

/// The shipped texts of one language, by key.
inline std::map<std::string, std::string> StringTable(const std::string& language) {
    return nlohmann::json::parse(Engine::Archive::OpenShipped("resources")->ReadBytes("Language/" + language).value());
}
