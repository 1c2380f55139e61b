/*
 * Looks up members of a parsed reply by reference, so that a missing one reads as null and then as
 * empty text.
 */
#include "services/server/ServerJson.h"

#include <nlohmann/json.hpp>

namespace ServerJson {

const nlohmann::json& Member(const nlohmann::json& object, std::string_view key) {
    // Static, so the reference returned for a missing member outlives the call.
    static const nlohmann::json NONE;
    const auto found = object.find(key);
    return found != object.end() ? *found : NONE;
}

std::string TextOf(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json& value = Member(object, key);
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : std::string();
}

}  // namespace ServerJson
