#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "framework/bases/TeskSingleton.h"

namespace Velum::Scripts {

/// Keeps the actions that tear down and set up static state, for a host that plays the game twice in one process.
/// The shipped game is no such host: it registers nothing and never resets.
class DomainReloadManager : public TeskSingleton<DomainReloadManager> {
public:
    using Action = std::function<void()>;

    static inline bool IsNoNeed = false;
    static inline bool S_IsInit = false;
    static inline bool S_IsNeedResetStatic = false;

    void DealDisableDomainReload(const Action& /*initAct*/, const Action& /*destroyAct*/) const {}
    void DealDisableDomainReloadWithEditorMicro(const Action& /*initAct*/, const Action& /*destroyAct*/) const {}
    static void S_RefreshMono() {}

    static void S_Init() { S_IsInit = true; }
    static void AddStaticInit(Action initAct);
    static void AddStaticDestroy(Action destroyAct);
    /// The first call finds the state fresh and only takes note; later ones tear it down and set it up again.
    static void ResetStatic();

private:
    static inline Engine::Signal<> s_onInit;
    static inline Engine::Signal<> s_onDestroy;
};

}  // namespace Velum::Scripts
