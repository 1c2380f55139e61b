#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Samples.h"

namespace Bake::Sound {

/// Mixes in the echo of a small, soft room. The samples have to leave space for its tail.
void AddReverb(Samples& samples, const Room& room);

}  // namespace Bake::Sound
