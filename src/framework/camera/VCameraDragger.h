#pragma once

#include "engine/input/FingerFilter.h"
#include "engine/input/ScreenDepth.h"
#include "engine/scene/Component.h"

namespace Engine {
class Confiner;
}

/// Pans the virtual camera beside it so that the scene follows the fingers, and stops it at its confiner's edge.
///
/// Its settings are its public fields.
class VCameraDragger : public Engine::Component {
public:
    void AddFinger(int fingerId) { Use.AddFinger(fingerId); }
    void RemoveFinger(int fingerId) { Use.RemoveFinger(fingerId); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }
    /// Stops a slide.
    void ResetRemainingDelta() { _remainingDelta = Engine::Vec3{0}; }

    Engine::FingerFilter Use;
    Engine::ScreenDepth ScreenDepth;
    float Sensitivity = 1;
    /// How fast it catches up, per second; -1 is at once.
    float Damping = -1;
    /// From 0 to 1: the share of each frame's movement that is kept for sliding on after the fingers have lifted.
    float Inertia = 0;
    bool IgnoreZ = false;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    void OnLateUpdate() override;
    /// Tells whether it had to be moved.
    bool Confine() const;

    /// The movement that is still to be made.
    Engine::Vec3 _remainingDelta{0};
    Engine::Ref<Engine::Confiner> _confiner;
};
