#pragma once

#include "framework/tuning/SyncComponentBase.h"

namespace Kestrane::Script::Utils::Gizmo {

/// Gives its object another's world position, local scale or world rotation. Its public fields are settings too.
class SyncTransform : public SyncComponentBase<Engine::SceneObject> {
public:
    bool IsSyncPosition = true;
    bool IsSyncScale = false;
    bool IsSyncRotation = false;

private:
    void Configure(const Engine::Properties& settings) override;
    void InnerSync() override;
};

}  // namespace Kestrane::Script::Utils::Gizmo
