#pragma once

#include <span>

#include "engine/render/passes/BlendedQueue.h"
#include "engine/render/passes/ChangeTracker.h"

namespace Engine {

/// Tells a tracker all that decides how each thing looks. Whatever new value changes how a mesh, sprite or particle
/// looks must join its fingerprint here.
namespace ItemNotes {

void Note(ChangeTracker& changes, const MeshDraw& draw);
/// Its solids and grounds.
void Note(ChangeTracker& changes, const MeshQueue& meshes);
/// A drawable among them is prepared, under the view's camera.
void Note(ChangeTracker& changes, const View& view, std::span<const Blended> items);

}  // namespace ItemNotes
}  // namespace Engine
