/*
 * Turns finger movement on the screen into a world movement and pans the camera the opposite way,
 * so that the scene follows the fingers. Each late update first tries the whole new movement. If
 * the confiner has to correct it, the camera stays at the edge and the owed movement is dropped;
 * if not, the camera takes a damped step from its old place and the rest waits in _remainingDelta.
 */
#include "framework/camera/VCameraDragger.h"

#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "engine/input/Gestures.h"
#include "engine/render/rig/VirtualCamera.h"
#include "framework/camera/ColliderConstrain.h"
#include "framework/camera/Damping.h"

using namespace Engine;

void VCameraDragger::Configure(const Properties& settings) {
    settings.Read("Use", Use);
    settings.Read("ScreenDepth", ScreenDepth);
    settings.Read("Sensitivity", Sensitivity);
    settings.Read("Damping", Damping);
    settings.Read("Inertia", Inertia);
    settings.Read("IgnoreZ", IgnoreZ);
}

void VCameraDragger::OnCreate() {
    if (Get<VirtualCamera>()) _confiner = Get<Confiner>();
}

void VCameraDragger::OnLateUpdate() {
    const std::vector<Touch>& fingers = Use.UpdateAndGetFingers();
    Vec3 worldDelta = ScreenDepth.ConvertDelta(Gestures::LastScreenCenter(fingers), Gestures::ScreenCenter(fingers));
    if (IgnoreZ) worldDelta.z = 0;

    SceneObject& camera = Object();
    const Vec3 old = camera.LocalPosition();
    // Moving in world space and reading back the local position converts the movement into the
    // parent's space, in which _remainingDelta is kept.
    camera.SetPosition(camera.Position() - worldDelta * Sensitivity);
    _remainingDelta += camera.LocalPosition() - old;
    if (Confine()) {
        ResetRemainingDelta();
        return;
    }

    const Vec3 step = _remainingDelta * DampingFactor(Damping, Clock::DeltaTime());
    // Starting from the old position undoes the trial move above.
    camera.SetLocalPosition(old + step);
    const bool isSliding = fingers.empty() && Damping > 0;
    // While sliding, inertia leaves part of the step still owed: at 0.9, a step of 10 uses up
    // about 1, so the slide fades slowly.
    _remainingDelta -= step * (isSliding ? 1 - std::clamp(Inertia, 0.0F, 1.0F) : 1);
}

bool VCameraDragger::Confine() const {
    return _confiner && ColliderConstrain::ConstrainPos(Object(), _confiner->GetMode(), _confiner->Shape(),
                                                        _confiner->Volume(), IgnoreZ);
}
