/*
 * Registers the camera rig's own types first, then the components that work on them, with the
 * methods that can be called by name.
 */
#include "framework/camera/CameraComponents.h"

#include "engine/input/FingerDownDetector.h"
#include "engine/render/rig/VirtualCamera.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/camera/CameraPinchScaler.h"
#include "framework/camera/ColliderConstrain.h"
#include "framework/camera/FollowDollyChart.h"
#include "framework/camera/VCameraDragger.h"

using namespace Engine;
using ComponentTypes::Register;

void RegisterCameraComponents() {
    Register<Confiner>("Confiner");
    Register<DollyTrack>("DollyTrack");
    Register<FingerDownDetector>("FingerDownDetector");
    Register<Shape2D>("Shape2D");
    Register<VirtualCamera>("VirtualCamera");

    Register<CameraPinchScaler>("CameraPinchScaler");
    Register<ColliderConstrain>("ColliderConstrain");
    // A further method that is to be reached by name needs its own link in such a chain, with its
    // string and member pointer.
    Register<VCameraDragger>("VCameraDragger").Method("ResetRemainingDelta", &VCameraDragger::ResetRemainingDelta);
    Register<FollowDollyChart>("FollowDollyChart")
        .Method("StartFollow", &FollowDollyChart::StartFollow)
        .Method("ResetAndStartFollow", &FollowDollyChart::ResetAndStartFollow)
        .Method("Reset", &FollowDollyChart::Reset);
}
