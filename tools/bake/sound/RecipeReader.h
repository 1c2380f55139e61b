#pragma once

#include "bake/Source.h"
#include "bake/sound/Recipe.h"

namespace Bake::Sound {

/// Checks a sound's settings and spells its layers, and the instruments they name, out into single notes.
Recipe ReadRecipe(const Node& sound, Source& source);

}  // namespace Bake::Sound
