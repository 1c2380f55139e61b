/*
 * Keeps a graphic's colour and touch settings, and looks up its rectangle once, on first need.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Properties.h"
#include "engine/ui/RectMath.h"

namespace Engine {

void Graphic::Configure(const Properties& settings) {
    settings.Read("color", _color);
    // Read after the colour, so that it replaces the colour's own alpha.
    settings.Read("alpha", _color.a);
    settings.Read("raycastTarget", _isRaycastTarget);
    settings.Read("hitPadding", _hitPadding);
    GetRectTransform();
}

RectTransform& Graphic::GetRectTransform() const {
    if (!_rect) _rect = RectTransform::Of(Object());
    return *_rect;
}

bool Graphic::IsHitAt(Vec2 localPoint) const {
    // A negative inset grows the rectangle: a padding of 10 makes a width of 100 touchable over
    // 120.
    return RectMath::Inset(GetRectTransform().GetRect(), -_hitPadding).Contains(localPoint);
}

}  // namespace Engine
