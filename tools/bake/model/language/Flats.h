#pragma once

#include "bake/model/language/Value.h"

/// The shapes without thickness. Each looks towards its `face`, and its texture coordinates span its extent.
namespace Bake::Flats {

Faces Quad(const Value& size, const Value& shape);
Faces Disc(const Value& radii, const Value& shape);
Faces Polygon(const Value& figure, const Value& shape);
Faces Strip(const Value& path, const Value& shape);

}  // namespace Bake::Flats
