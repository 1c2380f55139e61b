#pragma once

/// Makes the camera rig, and the components that work it, known to templates.
void RegisterCameraComponents();
