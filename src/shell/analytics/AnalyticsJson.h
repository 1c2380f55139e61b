#pragma once

#include <cmath>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "shell/analytics/AnalyticsParameters.h"

/// An event's parameters as JSON, for the destinations that take them so.
namespace AnalyticsJson {

using Json = nlohmann::ordered_json;

struct ValueToJson {
    Json operator()(std::monostate /*none*/) const { return nullptr; }
    Json operator()(const AnalyticsEnum& member) const { return member.name; }
    /// By way of its shortest text, or 0.1 would come out as 0.10000000149.
    Json operator()(float number) const {
        return std::isfinite(number) ? Json::parse(ToString(number)).get<double>() : number;
    }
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

}  // namespace AnalyticsJson
