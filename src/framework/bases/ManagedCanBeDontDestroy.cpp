/*
 * Splits a component's creation in two: StartAwake settles whether the object stays, and
 * InnerAwake follows only if it does.
 */
#include "framework/bases/ManagedCanBeDontDestroy.h"

#include "engine/assets/Properties.h"
#include "framework/extensions/IndestructibleRoot.h"

namespace Kestrane::Script::Game {

void ManagedCanBeDontDestroy::Configure(const Engine::Properties& settings) {
    settings.Read("isIndestructible", isIndestructible);
    settings.Read("isLogSetRootDontDestroyOnLoadError", isLogSetRootDontDestroyOnLoadError);
    settings.Read("isReplaceWhenDuplicate", isReplaceWhenDuplicate);
}

void ManagedCanBeDontDestroy::OnCreate() {
    if (StartAwake()) InnerAwake();
}

bool ManagedCanBeDontDestroy::StartAwake() {
    if (!isIndestructible) return true;
    // The result also goes back to OnCreate, which skips InnerAwake for a dropped object. An
    // override has to pass it on, as UIAdaptedCanvas does.
    const bool isKept = Utils::ExtentionHelper::SetRootDontDestroyOnLoad(
        Object(), /*isSetToManagedRoot=*/true, isLogSetRootDontDestroyOnLoadError, isReplaceWhenDuplicate);
    if (!isKept) {
        Object().SetActive(false);
        Object().Destroy();
    }
    return isKept;
}

}  // namespace Kestrane::Script::Game
