#pragma once

#include "engine/scene/Component.h"
#include "framework/play/PlayExecutor.h"

/// Puts a PlayExecutor on an object: starts it, steps it every frame, and has it follow the object's enabled state.
///
/// Settings: `IsAutoPlay` (true), `Executor` (a map of the executor's settings).
class MonoPlayExecutor : public Engine::Component {
public:
    /// Ends the running play, for an animation event.
    void SetPlayCompleteOnce() { Executor.SetPlayCompleteOnce(); }

    bool IsAutoPlay = true;
    PlayExecutor Executor;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnEnable() override { Executor.DoEnable(); }
    void OnStart() override;
    void OnUpdate() override { Executor.DoUpdate(false); }
    void OnDisable() override { Executor.DoDisable(); }

    bool _isGlobalBySettings = false;
};
