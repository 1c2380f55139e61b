#include "framework/play/PlayExecutorGlobalUpdater.h"

#include "framework/play/PlayExecutor.h"

void PlayExecutorGlobalUpdater::S_Init() {
    Engine::SceneObject::Create("PlayExecutorGlobalUpdater");
}

void PlayExecutorGlobalUpdater::AddToGlobalUpdater(PlayExecutor& executor) {
    _oDicIdToExecutor.Set(executor.SUid(), &executor);
}

void PlayExecutorGlobalUpdater::RemoveFromGlobalUpdater(const PlayExecutor& executor) {
    _oDicIdToExecutor.Remove(executor.SUid());
}

bool PlayExecutorGlobalUpdater::InnerAwake() {
    // Executors only ever take themselves off the current updater's list, so an earlier one must not keep any.
    if (s_current) _oDicIdToExecutor = std::exchange(s_current->_oDicIdToExecutor, {});
    s_current = this;
    return true;
}

void PlayExecutorGlobalUpdater::OnUpdate() {
    // A step may take any executor off the list, so walk a copy and look each one up again.
    const OrderedDictionary due = _oDicIdToExecutor;
    for (int index = due.Count() - 1; index >= 0; --index) {
        const auto& [id, executor] = due.At(index);
        if (_oDicIdToExecutor.Find(id) != nullptr) executor->DoUpdate(true);
    }
}
