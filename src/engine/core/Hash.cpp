/*
 * Wraps three library hashes of a byte string: XXH3 for Hash128, MD5 through OpenSSL and CRC-32
 * through zlib. ToString writes the high half first and Parse reads the halves in that order, so a
 * hash survives the round trip.
 */
#include "engine/core/Hash.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <xxhash.h>
#include <zlib.h>

namespace Engine {
namespace {

constexpr size_t DIGITS_PER_HALF = 16;
constexpr int HEXADECIMAL = 16;

bool ParseHalf(std::string_view digits, uint64_t& half) {
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no digit, so reaching the end proves that all
    // were read. Sixteen digits just fit 64 bits.
    return std::from_chars(digits.data(), end, half, HEXADECIMAL).ptr == end;
}

}  // namespace

Hash128 Hash128::Compute(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return {hash.high64, hash.low64};
}

std::optional<Hash128> Hash128::Parse(std::string_view digits) {
    Hash128 hash;
    if (digits.size() != 2 * DIGITS_PER_HALF || !ParseHalf(digits.substr(0, DIGITS_PER_HALF), hash.high) ||
        !ParseHalf(digits.substr(DIGITS_PER_HALF), hash.low)) {
        return std::nullopt;
    }
    return hash;
}

std::string Hash128::ToString() const {
    // Without the zero padding a small half would come out short, and Parse would refuse the text.
    return fmt::format("{:016x}{:016x}", high, low);
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    // Only the first `size` bytes of the buffer belong to the digest.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

uint32_t Crc32(std::string_view bytes) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace Engine
