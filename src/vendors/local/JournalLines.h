#pragma once

#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "shell/analytics/AnalyticsParameters.h"

/// The form that the analytics journals share.
namespace JournalLines {

using Json = nlohmann::ordered_json;

struct ValueToJson {
    Json operator()(std::monostate /*none*/) const { return nullptr; }
    Json operator()(const AnalyticsEnum& member) const { return member.name; }
    Json operator()(const auto& plain) const { return plain; }
    template <class... Kinds>
    Json operator()(const std::variant<Kinds...>& value) const {
        return std::visit(*this, value);
    }
};

template <class Value>
Json ToObject(const OrderedDictionary<std::string, Value>& entries) {
    Json object = Json::object();
    for (const auto& [key, value] : entries) {
        object[key] = ValueToJson()(value);
    }
    return object;
}

template <class Value>
Json Event(std::string_view name, const OrderedDictionary<std::string, Value>& parameters) {
    return {{"event", name}, {"parameters", ToObject(parameters)}};
}

inline Json UserProperty(std::string_view name, Json value) {
    return {{"user_property", name}, {"value", std::move(value)}};
}

}  // namespace JournalLines
