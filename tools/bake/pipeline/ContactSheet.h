#pragma once

#include <string>

#include "bake/Compiler.h"

namespace Bake {

/// A PNG that shows, with their names and on mid-grey, the sprites in whose names the regular expression is found.
std::string DrawContactSheet(const Entries& entries, const std::string& pattern);

}  // namespace Bake
