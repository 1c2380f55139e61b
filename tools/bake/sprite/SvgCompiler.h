#pragma once

#include "bake/Compiler.h"

namespace Bake {

/// Draws an SVG file's sprite, or each sprite of a sheet.
Entries CompileSvg(Source& source);

}  // namespace Bake
