#pragma once

#include "engine/input/FingerFilter.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class VirtualCamera;
}  // namespace Engine

/// Zooms a virtual camera or a camera as the player pinches. A zoom is an orthographic size or a field of view.
///
/// Its settings are its public fields.
class CameraPinchScaler : public Engine::Component {
public:
    static constexpr float Damping_Instant = -1;

    Engine::FingerFilter FingerFilter;
    /// Whose camera is zoomed: by default its own object's, and failing that the main one.
    Engine::Ref<Engine::SceneObject> Camera;
    /// The zoom that it is heading for.
    float ZoomSet = 5;
    /// How fast it gets there, per second.
    float Damping = Damping_Instant;
    bool IsClamp = false;
    float ClampMin = 3;
    float ClampMax = 30;
    /// Not supported: it must stay off.
    bool IsZoomBasedOnFingerCenter = false;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    void OnStart() override { _currentZoom = ZoomSet; }
    void OnLateUpdate() override;
    float Clamped(float zoom) const;
    void ApplyZoom();

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::VirtualCamera> _vCamera;
    float _currentZoom = 0;
};
