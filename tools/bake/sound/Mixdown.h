#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Samples.h"

namespace Bake::Sound {

/// The finished sound: at its loudness unless its peak forbids that, and either beginning and ending in silence or
/// looping without a seam. Empty when the recipe makes no sound.
Samples Mixdown(const Recipe& recipe);

}  // namespace Bake::Sound
