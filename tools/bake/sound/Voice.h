#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Samples.h"

namespace Bake::Sound {

/// The sound of one note. Its strongest moment has the level of the note's gain, whatever its wave and its filters, so
/// that the gains of a recipe's layers say how they are balanced.
Samples RenderNote(const Note& note);

}  // namespace Bake::Sound
