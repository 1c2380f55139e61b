/*
 * Decides from two neighbouring characters alone whether a line may end between them. The rules of
 * CanBreakBetween run from strongest to weakest and the first that applies decides, so their order
 * matters.
 */
#include "engine/ui/text/LineBreaks.h"

#include <string_view>

namespace Engine::LineBreaks {
namespace {

constexpr std::u32string_view NEVER_FIRST =
    U"!%),.:;?]}"
    U"»”’…‥、。，．・：；？！）］｝」』】〉》〕％ー〜～々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NEVER_LAST = U"([{«„‘¿¡（［｛「『【〈《〔";
constexpr std::u32string_view DASHES = U"-–—";

bool IsAmong(std::u32string_view characters, char32_t character) {
    return characters.find(character) != std::u32string_view::npos;
}

/// Kana, kanji, and their full-width punctuation.
bool IsJapanese(char32_t character) {
    return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFF9F);
}

bool IsKatakana(char32_t character) {
    // The middle dot lies inside this range but is left out, so that a line may end after the dot
    // between two loan words.
    return character >= U'ァ' && character <= U'ヾ' && character != U'・';
}

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

}  // namespace

bool IsSpace(char32_t character) {
    return IsAmong(U" \t\u200B\u3000", character);
}

bool IsHangul(char32_t character) {
    return (character >= 0xAC00 && character <= 0xD7AF) || (character >= 0x1100 && character <= 0x11FF) ||
           (character >= 0x3130 && character <= 0x318F);
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // No break comes before a space, so spaces stay at the end of the line they follow.
    if (IsSpace(after) || IsAmong(NEVER_FIRST, after) || IsAmong(NEVER_LAST, before)) return false;
    if (IsSpace(before)) return true;
    // "re-enter" may part after its hyphen, but "3-4" may not.
    if (IsAmong(DASHES, before)) return !IsDigit(after);
    // A loan word stays whole, and a number keeps its counter.
    if ((IsKatakana(before) && IsKatakana(after)) || IsDigit(before)) return false;
    // Two Latin letters or two Hangul syllables end up here and stay together, which leaves them
    // only the breaks at spaces and dashes.
    return IsJapanese(before) || IsJapanese(after);
}

}  // namespace Engine::LineBreaks
