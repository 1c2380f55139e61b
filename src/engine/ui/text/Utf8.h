#pragma once

#include <string_view>

/// Walks UTF-8 text. Offsets count bytes; a broken byte counts as one character.
namespace Engine::Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Reads the character at the offset, and moves the offset past it. REPLACEMENT for what is not well formed.
char32_t Decode(std::string_view text, size_t& offset);
/// These two stop at the ends.
size_t Next(std::string_view text, size_t offset);
size_t Previous(std::string_view text, size_t offset);
int Length(std::string_view text);
/// Where the text goes on after that many characters.
size_t OffsetOf(std::string_view text, int characters);

}  // namespace Engine::Utf8
