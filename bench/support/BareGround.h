#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

/// A lit ground that fills the screen, seen as the lot is. Drawing all of it is the floor, which the game's frame times
/// are set against.
class BareGround {
public:
    /// How much of the ground is seen from side to side, in world units.
    explicit BareGround(float width = 12);
    ~BareGround();
    BareGround(const BareGround&) = delete;
    BareGround& operator=(const BareGround&) = delete;

    /// Makes the next frame draw every pixel again, as if nothing had been kept but the shadows.
    void Spoil() const;

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SceneObject> _ground;
};
