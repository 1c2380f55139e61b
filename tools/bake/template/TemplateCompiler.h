#pragma once

#include "bake/Compiler.h"

namespace Bake {

/// Each top-level key becomes a tree of objects in JSON, with all that it includes pasted in.
Entries CompileTemplates(Source& source);

}  // namespace Bake
