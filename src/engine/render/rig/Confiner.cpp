/*
 * Moves a wished camera position to the closest one allowed by a flat shape or a collider, and
 * leaves it alone if the chosen one is missing.
 */
#include "engine/render/rig/Confiner.h"

#include "engine/assets/Properties.h"

namespace Engine {

void Confiner::Configure(const Properties& settings) {
    settings.ReadEnum("mode", _mode, {"shape", "volume"});
    settings.Read("shape", _shape);
    settings.Read("volume", _volume);
    settings.Read("confinesScreenEdges", _confinesScreenEdges);
}

void Confiner::FitView(Vec2 viewSize) const {
    // Half the view on each side: a view of 10 by 6 keeps the centre 5 and 3 from the edges.
    if (_confinesScreenEdges && _shape) _shape->SetInset(viewSize / 2.0F);
}

Vec3 Confiner::Confine(Vec3 position) const {
    if (_mode == Mode::Volume) return _volume ? _volume->ClosestPoint(position) : position;
    return _shape ? Vec3{_shape->ClosestPoint(Vec2{position}), position.z} : position;
}

}  // namespace Engine
