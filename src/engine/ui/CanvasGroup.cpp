/*
 * Reads a group's settings, with alpha going through the setter, so that 1.5 becomes 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Properties.h"

namespace Engine {

void CanvasGroup::Configure(const Properties& settings) {
    SetAlpha(settings.Get("alpha", _alpha));
    settings.Read("interactable", _isInteractable);
    settings.Read("blocksRaycasts", _blocksRaycasts);
}

}  // namespace Engine
