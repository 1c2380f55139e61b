/*
 * Converts events and batches to and from JSON, writing the keys in the order listed here; a batch
 * converts its events through the event functions. Reading throws when a required key is missing.
 */
#include "services/server/StatsEventPack.h"

using Json = nlohmann::ordered_json;

void to_json(Json& json, const StatsEvent& event) {
    json = {{"cliVer", event.cliVer},
            {"createdAt", event.createdAt},
            {"eventType", event.eventType},
            {"parameters", event.parameters}};
}

void from_json(const Json& json, StatsEvent& event) {
    json.at("cliVer").get_to(event.cliVer);
    json.at("createdAt").get_to(event.createdAt);
    json.at("eventType").get_to(event.eventType);
    // The one key that may be absent; it then reads as null.
    event.parameters = json.value("parameters", Json());
}

void to_json(Json& json, const StatsEventPack& pack) {
    json = {{"clientTimestamp", pack.clientTimestamp},
            {"events", pack.events},
            {"uuid", pack.uuid ? Json(*pack.uuid) : Json()}};
}

void from_json(const Json& json, StatsEventPack& pack) {
    json.at("clientTimestamp").get_to(pack.clientTimestamp);
    json.at("events").get_to(pack.events);
    // The key itself must be there, though its value may be null for a batch without one.
    const Json& uuid = json.at("uuid");
    pack.uuid = uuid.is_null() ? std::nullopt : std::optional(uuid.get<std::string>());
}
