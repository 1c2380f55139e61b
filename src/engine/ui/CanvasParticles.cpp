/*
 * Lifts particles out of the hierarchy order through a canvas on their object, added if there is
 * none. Without the setting, nothing is added.
 */
#include "engine/ui/CanvasParticles.h"

#include "engine/assets/Properties.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasParticles::Configure(const Properties& settings) {
    if (const Properties order = settings["sortingOrder"]) SetSortingOrder(order.As<int>());
}

void CanvasParticles::SetSortingOrder(int order) {
    const Ref<Canvas> canvas = GetOrAdd<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

}  // namespace Engine
