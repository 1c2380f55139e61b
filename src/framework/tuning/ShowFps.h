#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"

/// Writes the frame rate into the text beside it.
///
/// Settings: `IsDefaultShowFps` (true; without it the object is switched off), `UpdateInterval` (1 second).
class ShowFps : public Engine::Component {
private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    void OnUpdate() override;

    bool _isDefaultShowFps = true;
    float _updateInterval = 1;
    double _lastUpdateTime = 0;
    std::optional<int64_t> _lastUpdateFrameCount;
};
