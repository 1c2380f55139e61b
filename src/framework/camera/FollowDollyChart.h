#pragma once

#include "engine/core/Signal.h"
#include "engine/render/rig/DollyTrack.h"

namespace Engine {
class Renderer;
}

/// Moves its object along a dolly track at a steady speed, and tells when it gets somewhere.
///
/// Its settings are its public fields. `m_UpdateMethod` is update, physics or late, and `m_PositionUnits` distance or
/// normalized.
class FollowDollyChart : public Engine::Component {
public:
    enum class UpdateMethod { Update, PhysicsStep, LateUpdate };

    /// Puts the object there at once.
    void SetPosAndChartPos(float pos);
    void StartFollow();
    void ResetAndStartFollow();
    /// Goes back to where it began, and lets both events happen again.
    void Reset();

    Engine::Ref<Engine::DollyTrack> m_Path;
    UpdateMethod m_UpdateMethod = UpdateMethod::Update;
    Engine::DollyTrack::Units m_PositionUnits = Engine::DollyTrack::Units::Distance;
    /// Position units a second.
    float m_Speed = 0;
    float m_Position = 0;

    /// Each is raised once a run.
    Engine::Signal<> OnEvent_ReachEnd;
    Engine::Signal<> OnEvent_ReachCustom;
    /// A share of the track, from 0 to 1.
    float CustomPercentToReach = 1;

    bool IsDebugging = false;
    bool IsAutoStartFollow = true;
    bool OnlyRenderWhenStartFollow = false;
    /// Whether it begins at the start of the track, whatever `m_Position` says.
    bool IsAwakeSetPos0 = true;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { Advance(UpdateMethod::Update); }
    void OnPhysicsStep() override { Advance(UpdateMethod::PhysicsStep); }
    void OnLateUpdate() override { Advance(UpdateMethod::LateUpdate); }
    void Advance(UpdateMethod moment);
    void ShowRenderer(bool isShown);

    bool _hasOnEvent_ReachEnd = false;
    bool _hasOnEvnet_ReachCustom = false;
    bool _startFollow = false;
    float _orgPos = 0;
    Engine::Ref<Engine::Renderer> _renderer;
};
