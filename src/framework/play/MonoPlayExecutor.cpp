#include "framework/play/MonoPlayExecutor.h"

#include "engine/assets/Properties.h"

void MonoPlayExecutor::Configure(const Engine::Properties& settings) {
    settings.Read("IsAutoPlay", IsAutoPlay);
    settings.Read("Executor", Executor);
    _isGlobalBySettings = settings["Executor"].Get("IsGlobalUpdate", false);
}

void MonoPlayExecutor::OnStart() {
    // Not before now, when the scene's updater is sure to have been created.
    if (_isGlobalBySettings) Executor.SetIsGlobalUpdate(true, /*isDoGlobalAdd=*/true);
    if (IsAutoPlay) Executor.StartProcess(false);
}
