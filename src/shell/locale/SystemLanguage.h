#pragma once

#include <string>
#include <string_view>

#include "framework/enums/EnumType.h"

enum class SystemLanguage { English, French, German, Japanese, Portuguese, Russian, Spanish, Dutch, Italian, Korean };
DESCRIBE_ENUM(SystemLanguage, English, French, German, Japanese, Portuguese, Russian, Spanish, Dutch, Italian, Korean)

/// A language, perhaps of a region, named by its code: "pt" or "pt-BR".
struct Locale {
    std::string code;
};

namespace SystemLanguageExtension {

/// English for a language that the game does not speak.
SystemLanguage ToSystemLanguage(const Locale& locale);
Locale ToLocale(SystemLanguage lang);
/// What the language calls itself, in capitals.
std::string_view GetName(SystemLanguage lang);

}  // namespace SystemLanguageExtension
