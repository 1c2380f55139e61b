/*
 * Turns pinches into a zoom that is written to a camera on each late update. ZoomSet is the
 * target, _currentZoom follows it with damping, and ApplyZoom passes the latter on.
 */
#include "framework/camera/CameraPinchScaler.h"

#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/render/rig/VirtualCamera.h"
#include "framework/camera/Damping.h"

using namespace Engine;

void CameraPinchScaler::Configure(const Properties& settings) {
    settings.Read("FingerFilter", FingerFilter);
    settings.Read("Camera", Camera);
    settings.Read("ZoomSet", ZoomSet);
    settings.Read("Damping", Damping);
    settings.Read("IsClamp", IsClamp);
    settings.Read("ClampMin", ClampMin);
    settings.Read("ClampMax", ClampMax);
    settings.Read("IsZoomBasedOnFingerCenter", IsZoomBasedOnFingerCenter);
}

void CameraPinchScaler::OnCreate() {
    if (!Camera) Camera = Object();
}

void CameraPinchScaler::OnLateUpdate() {
    const float ratio = Gestures::PinchRatio(FingerFilter);
    // The inner clamp lets a pinch act at once when ZoomSet was put beyond the limits. With a
    // maximum of 10, a ZoomSet of 20 and a ratio of 0.9 it gives 9, not 10.
    ZoomSet = Clamped(Clamped(ZoomSet) * ratio);
    if (ratio != 1 && IsZoomBasedOnFingerCenter) throw std::logic_error("not implement for present");
    _currentZoom = std::lerp(_currentZoom, ZoomSet, DampingFactor(Damping, Clock::DeltaTime()));
    ApplyZoom();
}

float CameraPinchScaler::Clamped(float zoom) const {
    // Not std::clamp: while the limits are being tuned they may cross.
    return IsClamp ? std::max(ClampMin, std::min(zoom, ClampMax)) : zoom;
}

void CameraPinchScaler::ApplyZoom() {
    // A virtual camera takes precedence, and the real one is then left alone. Each lookup is
    // repeated only while its result is empty.
    if (!_vCamera) _vCamera = Camera->Get<VirtualCamera>();
    if (_vCamera) {
        VirtualCamera::Lens& lens = _vCamera->GetLens();
        (lens.orthographic ? lens.orthographicSize : lens.fieldOfView) = _currentZoom;
        return;
    }

    if (!_camera) _camera = Camera->Get<Engine::Camera>();
    if (!_camera) _camera = Engine::Camera::Main();
    if (!_camera) return;
    if (_camera->IsOrthographic()) {
        _camera->SetOrthographicSize(_currentZoom);
    } else {
        _camera->SetFieldOfView(_currentZoom);
    }
}
