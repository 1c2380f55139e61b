#pragma once

#include <string>

#include "bake/Node.h"

namespace Bake {

/// Reads a document, with its anchors and `<<` merges resolved. A plain scalar is null, `true`, `false` or a decimal
/// number if it reads as one; all else, and whatever is quoted, is text. A key written twice is an error. Top-level
/// keys that begin with a dot are there to hold anchors, and are dropped.
Node ParseYaml(const std::string& text, const std::string& file);

/// A copy with `$name` (a whole value) and `${name}` (inside a text) replaced from the map of parameters. `$$` is a
/// dollar sign.
Node Substitute(const Node& node, const Node& parameters);

}  // namespace Bake
