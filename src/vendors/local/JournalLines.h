/*
 * Builds the JSON object of one journal line, for an event or for a user property.
 */
#pragma once

#include <string>
#include <string_view>

#include "shell/analytics/AnalyticsJson.h"

/// The form that the analytics journals share.
namespace JournalLines {

using AnalyticsJson::Json;
using AnalyticsJson::ToObject;
using AnalyticsJson::ValueToJson;

template <class Value>
Json Event(std::string_view name, const OrderedDictionary<std::string, Value>& parameters) {
    // A braced list of pairs that begin with text becomes a JSON object, not an array.
    return {{"event", name}, {"parameters", ToObject(parameters)}};
}

inline Json UserProperty(std::string_view name, Json value) {
    return {{"user_property", name}, {"value", std::move(value)}};
}

}  // namespace JournalLines
