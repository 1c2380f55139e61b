/*
 * Translates between locale codes, the game's languages and their names through a single table.
 * Lookups go by code or by language, and one that finds nothing gets the first row, English.
 */
#include "shell/locale/SystemLanguage.h"

#include <algorithm>
#include <array>

namespace SystemLanguageExtension {
namespace {

struct Description {
    SystemLanguage language;
    std::string_view code;
    std::string_view name;
};

/// The first stands in for all that are not here.
constexpr auto LANGUAGES = std::to_array<Description>({
    {SystemLanguage::English, "en", "ENGLISH"},
    {SystemLanguage::French, "fr", "FRANÇAIS"},
    {SystemLanguage::German, "de", "DEUTSCH"},
    {SystemLanguage::Japanese, "ja", "日本語"},
    {SystemLanguage::Portuguese, "pt", "PORTUGUÊS"},
    {SystemLanguage::Russian, "ru", "РУССКИЙ"},
    {SystemLanguage::Spanish, "es", "ESPAÑOL"},
    {SystemLanguage::Dutch, "nl", "NEDERLANDS"},
    {SystemLanguage::Italian, "it", "ITALIANO"},
    {SystemLanguage::Korean, "ko", "한국어"},
});

// The member pointer is the projection of the search, so one scan serves both kinds of key. The
// result refers into the constant table and stays valid.
template <class Field>
const Description& FindBy(Field Description::*field, Field value) {
    const auto* found = std::ranges::find(LANGUAGES, value, field);
    return found != LANGUAGES.end() ? *found : LANGUAGES.front();
}

}  // namespace

SystemLanguage ToSystemLanguage(const Locale& locale) {
    const std::string_view code = locale.code;
    // "pt-BR" is cut to "pt". Without a separator the find gives npos, and substr keeps the whole
    // code. Case counts, so "PT" falls back to English.
    return FindBy(&Description::code, code.substr(0, code.find_first_of("-_"))).language;
}

Locale ToLocale(SystemLanguage lang) {
    return {std::string(FindBy(&Description::language, lang).code)};
}

std::string_view GetName(SystemLanguage lang) {
    return FindBy(&Description::language, lang).name;
}

}  // namespace SystemLanguageExtension
