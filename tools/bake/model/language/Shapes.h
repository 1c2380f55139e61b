#pragma once

#include <string>

#include "bake/model/language/Value.h"

/// The basic shapes of the model language. The key that names a shape holds its main measure.
namespace Bake::Shapes {

bool Exists(std::string_view kind);
/// The keys that a shape of that kind takes, separated by spaces.
std::string KeysOf(std::string_view kind);
/// Its faces in its own space, still without colour and material.
Faces Build(std::string_view kind, const Value& shape);

}  // namespace Bake::Shapes
