#pragma once

#include <string_view>

#include "bake/Compiler.h"

namespace Bake {

/// The compiler for a file, by its suffix, or null.
const Compiler* FindCompiler(std::string_view path);

/// A hash of the code in a folder under tools/bake, and of the baker's code and asset formats that it includes.
/// The build generates it.
std::string_view Fingerprint(std::string_view folder);

}  // namespace Bake
