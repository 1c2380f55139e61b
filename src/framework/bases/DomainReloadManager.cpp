/*
 * Collects teardown and setup actions in two signals, and on a reset runs all teardowns before the
 * first setup.
 */
#include "framework/bases/DomainReloadManager.h"

#include <utility>

namespace Velum::Scripts {

void DomainReloadManager::AddStaticInit(Action initAct) {
    if (initAct && !IsNoNeed) s_onInit.Connect({}, std::move(initAct));
}

void DomainReloadManager::AddStaticDestroy(Action destroyAct) {
    if (destroyAct) s_onDestroy.Connect({}, std::move(destroyAct));
}

void DomainReloadManager::ResetStatic() {
    // IsNoNeed is tested first, so the flag then stays untouched.
    if (IsNoNeed || !std::exchange(S_IsNeedResetStatic, true)) return;
    s_onDestroy.Emit();
    s_onInit.Emit();
}

}  // namespace Velum::Scripts
