#pragma once

#include "bake/Compiler.h"

namespace Bake {

/// `*.model.yaml` to meshes.
Entries CompileModels(Source& source);
/// `*.render.yaml` to sprites.
Entries CompileRenders(Source& source);

}  // namespace Bake
