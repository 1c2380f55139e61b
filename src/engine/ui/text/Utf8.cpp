/*
 * Decodes UTF-8 strictly and steps through text by means of Decode, so that Next, Length and
 * OffsetOf agree on what one character is. Previous works without it, by backing over continuation
 * bytes.
 */
#include "engine/ui/text/Utf8.h"

#include <array>
#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr unsigned PAYLOAD_BITS = 6;
constexpr unsigned PAYLOAD_MASK = 0x3F;
/// By the length of the sequence: anything smaller has a shorter form.
constexpr std::array<char32_t, 5> SMALLEST{0, 0, 0x80, 0x800, 0x10000};

size_t LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

bool IsScalar(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

}  // namespace

// The offset must lie within the text. It moves one byte at first, and past the whole sequence
// only once that has proved well formed, so reading resumes right after a bad lead byte.
char32_t Decode(std::string_view text, size_t& offset) {
    const size_t start = offset++;
    const size_t length = LeadingOnes(text[start]);
    if (length == 0) return text[start];
    if (length == 1 || length >= SMALLEST.size() || start + length > text.size()) return REPLACEMENT;

    // The mask keeps the lead byte's payload: five bits for length 2, four for 3, three for 4. C3
    // A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t character = static_cast<unsigned char>(text[start]) & (PAYLOAD_MASK >> (length - 1));
    for (const char byte : text.substr(offset, length - 1)) {
        if (LeadingOnes(byte) != 1) return REPLACEMENT;
        character = character << PAYLOAD_BITS | (static_cast<unsigned char>(byte) & PAYLOAD_MASK);
    }
    // C0 80 would decode to 0, which is below 0x80 and so refused.
    if (character < SMALLEST.at(length) || !IsScalar(character)) return REPLACEMENT;
    offset = start + length;
    return character;
}

size_t Next(std::string_view text, size_t offset) {
    if (offset < text.size()) Decode(text, offset);
    return offset;
}

size_t Previous(std::string_view text, size_t offset) {
    while (offset > 0) {
        if (LeadingOnes(text[--offset]) != 1) break;
    }
    return offset;
}

int Length(std::string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size(); offset = Next(text, offset)) {
        ++length;
    }
    return length;
}

size_t OffsetOf(std::string_view text, int characters) {
    size_t offset = 0;
    for (; characters > 0 && offset < text.size(); --characters) {
        offset = Next(text, offset);
    }
    return offset;
}

}  // namespace Engine::Utf8
