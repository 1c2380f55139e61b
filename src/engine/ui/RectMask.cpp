/*
 * Gives the clipping window: the object's rectangle with its edges moved outwards by the margin.
 */
#include "engine/ui/RectMask.h"

#include "engine/assets/Properties.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RectMask::Configure(const Properties& settings) {
    settings.Read("margin", _margin);
}

Rect RectMask::Window() const {
    // Negating turns the inset outwards: a margin of 10 makes 100 by 50 into 120 by 70.
    return RectMath::Inset(RectTransform::Of(Object()).GetRect(), -_margin);
}

}  // namespace Engine
