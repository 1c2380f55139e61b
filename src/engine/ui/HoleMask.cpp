/*
 * Both answers follow the object's current transform. Without one, the centre falls back to the
 * mask's own object and the radius is 0.
 */
#include "engine/ui/HoleMask.h"

#include "engine/assets/Properties.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void HoleMask::Configure(const Properties& settings) {
    settings.Read("hole", _hole);
    if (!_hole) _hole = Child("Unmask");
    settings.Read("radius", _unitRadius);
}

Vec2 HoleMask::Center() const {
    return LocalToScreenPoint(_hole ? *_hole : Object(), Vec2{0});
}

float HoleMask::Radius() const {
    return _hole ? _unitRadius * _hole->LocalScale().x : 0;
}

}  // namespace Engine
