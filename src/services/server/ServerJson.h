#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// Reads replies that may hold anything at all.
///
/// The library parses and frees a value of any depth without recursion, but copies, compares and prints recursively,
/// and an `ordered_json` copies as it grows. So a reply is a plain `json`, is only looked at through references, and
/// what is kept of it goes into a record of our own.
namespace ServerJson {

/// The member of that name. Null when there is none, also when `object` is no object.
const nlohmann::json& Member(const nlohmann::json& object, std::string_view key);
/// A text member, or the digits of a number; else empty.
std::string TextOf(const nlohmann::json& object, std::string_view key);

}  // namespace ServerJson
