#pragma once

#include "engine/render/rig/Confiner.h"

class VCameraDragger;

/// Keeps its object inside a volume or a flat shape, and stops a dragger beside it at the edge.
///
/// Its settings are its public fields; `Mode` is shape or volume.
class ColliderConstrain : public Engine::Component {
public:
    // These move the object to the nearest point inside, and tell whether they had to. Without bounds they do nothing.
    static bool ConstrainPosByCollider(Engine::SceneObject& tf, Engine::Ref<Engine::Collider> collider, bool isIgnoreZ);
    static bool ConstrainPosByCollider2D(Engine::SceneObject& tf, Engine::Ref<Engine::Shape2D> collider);
    /// By the one that the mode names; throws for an unknown mode.
    static bool ConstrainPos(Engine::SceneObject& tf, Engine::Confiner::Mode mode, Engine::Ref<Engine::Shape2D> shape,
                             Engine::Ref<Engine::Collider> volume, bool isIgnoreZ);

    Engine::Confiner::Mode Mode = Engine::Confiner::Mode::Shape;
    Engine::Ref<Engine::Collider> ConstrainCollider;
    /// Whether leaving the volume along z alone is let pass.
    bool IsIgnoreZ = false;
    Engine::Ref<Engine::Shape2D> ConstrainCollider2D;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    void OnLateUpdate() override;

    Engine::Ref<VCameraDragger> _dragger;
    bool _isConstrain = false;
};
