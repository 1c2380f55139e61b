/*
 * Hands its lens and pose to the main camera in the late update.
 */
#include "engine/render/rig/VirtualCamera.h"

#include "engine/assets/Properties.h"
#include "engine/render/Camera.h"
#include "engine/render/rig/Confiner.h"

namespace Engine {

void VirtualCamera::Configure(const Properties& settings) {
    settings.Read("orthographic", _lens.orthographic);
    settings.Read("orthographicSize", _lens.orthographicSize);
    settings.Read("fieldOfView", _lens.fieldOfView);
}

void VirtualCamera::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    camera->SetOrthographic(_lens.orthographic);
    camera->SetOrthographicSize(_lens.orthographicSize);
    camera->SetFieldOfView(_lens.fieldOfView);

    Vec3 position = Object().Position();
    if (const Ref<Confiner> confiner = Get<Confiner>()) {
        // The lens is set by now, so the size belongs to this frame's view. Confine depends on the
        // inset made here, so it comes second.
        confiner->FitView(camera->ViewSizeAt(0));
        position = confiner->Confine(position);
    }
    // Only the camera gets the confined position; this object keeps its own, even out of bounds.
    camera->Object().SetPosition(position);
    camera->Object().SetRotation(Object().Rotation());
}

}  // namespace Engine
