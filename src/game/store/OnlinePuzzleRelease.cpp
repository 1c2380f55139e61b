/*
 * Turns release records into JSON and back. Both FromJson functions end in ReadRelease, so a saved
 * record and a server reply meet the same checks.
 */
#include "game/store/OnlinePuzzleRelease.h"

#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

/// The library would wrap a negative or oversized number round, which could make any version look the newest.
uint32_t UnsignedAt(const nlohmann::json& record, const char* key) {
    const nlohmann::json& value = record.at(key);
    // The parser stores -1 as signed and 2.0 as floating point, so both fail the first test;
    // 4294967296 fails the second.
    if (!value.is_number_unsigned() || value.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) {
        throw std::runtime_error(fmt::format("\"{}\" is not an unsigned 32-bit number", key));
    }
    return value.get<uint32_t>();
}

OnlinePuzzleRelease ReadRelease(const nlohmann::json& record) {
    OnlinePuzzleRelease release;
    // Unlike operator[], at() throws when the key is absent.
    record.at("resource").get_to(release.resource);
    release.dataVersion = UnsignedAt(record, "dataVersion");
    release.crc = UnsignedAt(record, "crc");
    record.at("assetFileHash").get_to(release.assetFileHash);
    return release;
}

}  // namespace

OnlinePuzzleRelease OnlinePuzzleRelease::FromJson(std::string_view text) {
    return ReadRelease(nlohmann::json::parse(text));
}

std::string OnlinePuzzleRelease::ToJson() const {
    // The ordered type keeps the keys as listed here instead of sorting them. FromJson reads the
    // result back.
    return nlohmann::ordered_json{
        {"resource", resource}, {"dataVersion", dataVersion}, {"crc", crc}, {"assetFileHash", assetFileHash}}
        .dump();
}

std::string OnlinePuzzleRelease::ToString() const {
    return fmt::format("url:{} version:{}", resource, dataVersion);
}

OnlinePuzzleReleaseRsp OnlinePuzzleReleaseRsp::FromJson(std::string_view text) {
    // The reply wraps the release in an outer object, which ToJson does not write.
    return {ReadRelease(nlohmann::json::parse(text).at("defaultPackage"))};
}
