#pragma once

#include "engine/render/Camera.h"
#include "framework/tuning/SyncComponentBase.h"

namespace Kestrane::Script::Utils::Gizmo {

/// Keeps its camera's view as large as another's. It does nothing when only one of the two starts orthographic.
class SyncCameraViewSize : public SyncComponentBase<Engine::Camera> {
private:
    void InnerStart() override;
    void InnerSync() override;
};

}  // namespace Kestrane::Script::Utils::Gizmo
