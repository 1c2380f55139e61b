#pragma once

#include "bake/model/language/Value.h"

namespace Bake {

/// The faces of a model, or of the scene of a sprite, with its parameters at their defaults. `ownKeys` are the keys
/// that the caller reads itself.
Faces BuildModel(const Value& definition, std::string_view ownKeys);

/// The keys of a model that only concern the mesh made of it.
inline constexpr std::string_view MESH_KEYS = "budget ao cull for";

}  // namespace Bake
