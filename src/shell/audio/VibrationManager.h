#pragma once

#include "engine/scene/Component.h"
#include "shell/IGameManager.h"

/// Gives one short vibration on request, unless the player has switched that off.
class VibrationManager : public Engine::Component, public IGameManager {
public:
    ManagerStatus status() const override { return _status; }
    void Startup() override;

    void PlayVibration() const;

private:
    ManagerStatus _status = ManagerStatus::Shutdown;
};
