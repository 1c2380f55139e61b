#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit fingerprint, for naming things by their content. It is no defence against forgery.
struct Hash128 {
    uint64_t high = 0;
    uint64_t low = 0;

    static Hash128 Compute(std::string_view bytes);
    /// Takes exactly 32 hexadecimal digits, of either case.
    static std::optional<Hash128> Parse(std::string_view digits);
    /// 32 lower-case hexadecimal digits.
    std::string ToString() const;

    auto operator<=>(const Hash128&) const = default;
};

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// The checksum that ZIP and gzip use.
uint32_t Crc32(std::string_view bytes);

}  // namespace Engine
