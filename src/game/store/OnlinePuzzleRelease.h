#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Hash.h"

/// A level package that the game server offers for download.
struct OnlinePuzzleRelease {
    std::string resource;  ///< The address of the package.
    uint32_t dataVersion = 0;
    uint32_t crc = 0;           ///< The CRC-32 of the whole file.
    std::string assetFileHash;  ///< Names it in the download cache.

    /// Throws for a text that is not JSON, lacks a key or has a value of the wrong type.
    static OnlinePuzzleRelease FromJson(std::string_view text);
    std::string ToJson() const;

    /// Nothing unless `assetFileHash` is 32 hexadecimal digits.
    std::optional<Engine::Hash128> GetHash() const { return Engine::Hash128::Parse(assetFileHash); }
    bool isNewThan(const std::optional<OnlinePuzzleRelease>& other) const {
        return !other || other->dataVersion < dataVersion;
    }
    std::string ToString() const;
};

/// The game server's reply to "online_release".
struct OnlinePuzzleReleaseRsp {
    OnlinePuzzleRelease defaultPackage;

    /// Throws as the release's does.
    static OnlinePuzzleReleaseRsp FromJson(std::string_view text);
    std::string ToString() const { return defaultPackage.ToString(); }
};
