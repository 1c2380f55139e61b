#pragma once

#include <array>

#include "bake/Compiler.h"

namespace Bake {

struct Font {
    const char* entry;
    const char* family;
    const char* file;
};

/// The game's fonts, in the order in which a character is looked for.
inline constexpr std::array FONTS{
    Font{"Fonts/Latin", "Manrope", "/usr/share/fonts/truetype/manrope/Manrope-ExtraBold.ttf"},
    Font{"Fonts/Japanese", "M PLUS 1", "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf"},
    Font{"Fonts/Korean", "NanumSquareRound", "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"},
};

/// The fonts go in whole, because players type any text, and unpacked, because the first frame waits for them.
Entries CompileFonts(Source& source);

}  // namespace Bake
