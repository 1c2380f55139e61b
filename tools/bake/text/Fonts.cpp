/*
 * Reads each font of the table whole into an entry of its own, in table order.
 */
#include "bake/text/Fonts.h"

namespace Bake {

Entries CompileFonts(Source& source) {
    Entries entries;
    for (const Font& font : FONTS) {
        entries.push_back({font.entry, source.ReadText(font.file), {font.file}, false});
    }
    return entries;
}

}  // namespace Bake
