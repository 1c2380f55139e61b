/*
 * Reads whether reversed graphics are ignored; the blocking values keep their defaults here.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/assets/Properties.h"

namespace Engine {

void GraphicRaycaster::Configure(const Properties& settings) {
    settings.Read("ignoreReversedGraphics", _ignoreReversedGraphics);
}

}  // namespace Engine
