/*
 * Copies the chosen parts of the source object's placement whenever the base class calls for a
 * sync.
 */
#include "framework/tuning/SyncTransform.h"

namespace Kestrane::Script::Utils::Gizmo {

void SyncTransform::Configure(const Engine::Properties& settings) {
    // The base reads the source, the update moment and the off switch; without this call they
    // would keep their defaults.
    SyncComponentBase::Configure(settings);
    settings.Read("IsSyncPosition", IsSyncPosition);
    settings.Read("IsSyncScale", IsSyncScale);
    settings.Read("IsSyncRotation", IsSyncRotation);
}

void SyncTransform::InnerSync() {
    if (IsSyncScale) _syncTo->SetLocalScale(SyncFrom->LocalScale());
    if (IsSyncPosition) _syncTo->SetPosition(SyncFrom->Position());
    if (IsSyncRotation) _syncTo->SetRotation(SyncFrom->Rotation());
}

}  // namespace Kestrane::Script::Utils::Gizmo
