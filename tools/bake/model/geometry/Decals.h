#pragma once

#include "bake/model/geometry/Face.h"

namespace Bake {

/// Presses each stamp along its own normal onto the host's faces that look the same way, and gives the prints.
/// A print has its stamp's colour and slot and the host's form and shading. It floats a hair above the host, and
/// above any earlier print that it overlaps.
Faces PrintDecals(const Faces& host, const Faces& stamps);

}  // namespace Bake
