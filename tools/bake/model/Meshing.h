#pragma once

#include "bake/model/language/Value.h"

namespace Bake {

/// A model's triangles as they go into its mesh: after its `cull` and with its `ao`.
Faces MeshTriangles(const Value& definition);
/// Shares equal vertices, and makes a submesh of each material, in the order of their first use.
Engine::MeshData ToMesh(const Faces& triangles);

}  // namespace Bake
