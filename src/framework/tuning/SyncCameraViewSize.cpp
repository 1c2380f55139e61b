/*
 * Compares the two cameras' projections once at the start, then copies both size values at each
 * sync, whichever projection is in use.
 */
#include "framework/tuning/SyncCameraViewSize.h"

namespace Kestrane::Script::Utils::Gizmo {

void SyncCameraViewSize::InnerStart() {
    if (SyncFrom->IsOrthographic() != _syncTo->IsOrthographic()) _canSync = false;
}

void SyncCameraViewSize::InnerSync() {
    _syncTo->SetFieldOfView(SyncFrom->FieldOfView());
    _syncTo->SetOrthographicSize(SyncFrom->OrthographicSize());
}

}  // namespace Kestrane::Script::Utils::Gizmo
