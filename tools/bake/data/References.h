#pragma once

#include "bake/Source.h"

namespace Bake {

/// The suffix of a Reference that names a key of the string table instead of an entry.
inline constexpr std::string_view STRING_KEY = ".string";

/// Has every setting checked, at any depth, whose name says that it holds an asset or a string key.
void RequireNamedAssets(const Node& settings, Source& source);

}  // namespace Bake
