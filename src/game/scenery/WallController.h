#pragma once

#include "engine/scene/Component.h"
#include "game/level/Orientation.h"

namespace Engine {
class ClipPlayer;
}

/// One piece of wall, a cell wide, just outside the grid. Its model faces north and may have the clip "top".
class WallController : public Engine::Component {
public:
    /// Puts it beside that column or row, on that side of the grid.
    void Init(int pos, ::Orientation orientation);
    ::Orientation Orientation() const { return _orientation; }
    /// Shakes it, as when a car hits it.
    void PlayAnim();

private:
    void OnCreate() override;

    ::Orientation _orientation = ::Orientation::North;
    Engine::Ref<Engine::ClipPlayer> _animation;
};

namespace WallExtensions {

/// The Euler angles of a piece on that side of the grid.
Engine::Vec3 WallRotation(Orientation side);
/// Whether the wall on that side runs from south to north.
bool WallVertical(Orientation side);

}  // namespace WallExtensions
