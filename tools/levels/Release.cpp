/*
 * Computes both checksums over the same whole package and writes them, with its address and data
 * version, as one compact line of JSON in this order of fields.
 */
#include "levels/Release.h"

#include <nlohmann/json.hpp>

#include "engine/core/Hash.h"

std::string Levels::ReleaseRecord(std::string_view packageBytes, const std::string& resource, uint32_t dataVersion) {
    return nlohmann::ordered_json{{"resource", resource},
                                  {"dataVersion", dataVersion},
                                  {"crc", Engine::Crc32(packageBytes)},
                                  {"assetFileHash", Engine::Hash128::Compute(packageBytes).ToString()}}
        .dump();
}
