#pragma once

#include "bake/Compiler.h"

namespace Bake {

inline constexpr std::string_view STRINGS_SOURCE = ".strings.yaml";
/// A table's entry is named by this and its language's code.
inline constexpr std::string_view TABLE_PREFIX = "Language/";

/// Merges all of the archive's string files into one table for each language.
Entries CompileStrings(Source& source);

}  // namespace Bake
