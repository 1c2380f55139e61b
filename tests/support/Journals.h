#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

/// Reads what the analytics stand-ins have written, as "analytics/NAME.jsonl" in a data folder.
namespace Journals {

/// The lines that have that key.
inline std::vector<nlohmann::json> Lines(const TempFolder& folder, const std::string& name, const std::string& key) {
    std::vector<nlohmann::json> lines;
    std::istringstream text(folder.Read("analytics/" + name + ".jsonl"));
    for (std::string line; std::getline(text, line);) {
        if (nlohmann::json parsed = nlohmann::json::parse(line); parsed.contains(key))
            lines.push_back(std::move(parsed));
    }
    return lines;
}

inline std::vector<std::string> Events(const TempFolder& folder, const std::string& name) {
    std::vector<std::string> events;
    for (const nlohmann::json& line : Lines(folder, name, "event")) {
        events.push_back(line["event"]);
    }
    return events;
}

/// The names of the events in a batch for the publisher, as it is posted or stored.
inline std::vector<std::string> EventsIn(const std::string& batch) {
    std::vector<std::string> names;
    const nlohmann::json events = batch.empty() ? nlohmann::json::array() : nlohmann::json::parse(batch).at("events");
    for (const nlohmann::json& event : events) {
        names.push_back(event.at("eventType"));
    }
    return names;
}

/// The last value of each.
inline nlohmann::json UserProperties(const TempFolder& folder, const std::string& name) {
    nlohmann::json properties = nlohmann::json::object();
    for (const nlohmann::json& line : Lines(folder, name, "user_property")) {
        properties[line["user_property"].get<std::string>()] = line["value"];
    }
    return properties;
}

}  // namespace Journals
