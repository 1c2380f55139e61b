#pragma once

#include "bake/Compiler.h"

/// The sources that reach the game as JSON text, just as they were written.
namespace Bake {

Entries CompileJson(Source& source);
Entries CompileMaterials(Source& source);
Entries CompileClips(Source& source);
Entries CompileSkeletons(Source& source);

/// An empty entry for each definition of a library file, so that a name given twice is noticed.
Entries ListDefinitions(Source& source);

}  // namespace Bake
