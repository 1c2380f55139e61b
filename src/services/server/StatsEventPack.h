#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// One event for the publisher's collector. Times are unix seconds.
struct StatsEvent {
    std::string cliVer;
    int64_t createdAt = 0;
    std::string eventType;
    /// An object, or null for an event without any.
    nlohmann::ordered_json parameters;
};

/// A batch of events, as it is stored and as it is posted. The collector relies on the order of the keys.
struct StatsEventPack {
    /// When it was last posted.
    int64_t clientTimestamp = 0;
    std::vector<StatsEvent> events;
    /// Given with the first event and never changed, so that the collector knows a batch that it has had before.
    std::optional<std::string> uuid;
};

void to_json(nlohmann::ordered_json& json, const StatsEvent& event);
void from_json(const nlohmann::ordered_json& json, StatsEvent& event);
void to_json(nlohmann::ordered_json& json, const StatsEventPack& pack);
void from_json(const nlohmann::ordered_json& json, StatsEventPack& pack);
