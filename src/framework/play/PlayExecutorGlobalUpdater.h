#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/bases/ManagedCanBeDontDestroy.h"
#include "framework/bases/OrderedDictionary.h"

class PlayExecutor;

/// Steps the global executors every frame, the newest first. They run only while a scene holds this component.
class PlayExecutorGlobalUpdater : public Kestrane::Script::Game::ManagedCanBeDontDestroy {
public:
    /// Makes an empty object of this name, without the component.
    static void S_Init();
    static Engine::Ref<PlayExecutorGlobalUpdater> Current() { return s_current; }

    /// An executor that is destroyed takes itself off the list.
    void AddToGlobalUpdater(PlayExecutor& executor);
    void RemoveFromGlobalUpdater(const PlayExecutor& executor);

private:
    bool InnerAwake() override;
    void OnUpdate() override;

    static inline Engine::Ref<PlayExecutorGlobalUpdater> s_current;

    OrderedDictionary<int64_t, PlayExecutor*> _oDicIdToExecutor;
};
