/*
 * Brings the managers up and decides when the game counts as ready. Creation fills the start
 * sequence through the upcalls, then runs two sequences side by side: one loads the shared
 * archives, starts the managers in order and polls them, the other sets the ready flag after a
 * time limit. Whichever is first sets the shared static flag.
 */
#include "shell/Managers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "framework/bases/DomainReloadManager.h"
#include "framework/extensions/IndestructibleRoot.h"
#include "framework/play/PlayExecutorGlobalUpdater.h"
#include "shell/IGameManager.h"
#include "shell/Upcalls.h"
#include "shell/assets/AssetUtils.h"
#include "shell/assets/TemplateCache.h"

using namespace Engine;

namespace {

// Counted from `OnCreate`, so loading the archives uses up part of it.
constexpr double FORCE_READY_SECONDS = 5;

bool s_isMessagePackerResolverRegistered = false;

void RegisterLevelFormat() {
    Log::Info("msp register start..");
    // The flag is static and is not reset in `OnDestroy`, so the format is registered once in a
    // process.
    if (!std::exchange(s_isMessagePackerResolverRegistered, true)) Upcalls::Get().registerLevelFormat();
}

void InitialiseStatics() {
    Velum::Scripts::DomainReloadManager::S_RefreshMono();
    Kestrane::Script::Utils::ExtentionHelper::S_InitDontDestroyOnLoad();
    Upcalls::Get().initialiseSubsystems();
    PlayExecutorGlobalUpdater::S_Init();
}

IGameManager& AsManager(Ref<Component> component) {
    // `IGameManager` is no base of `Component`, so this casts across the object; a component that
    // does not implement it throws `std::bad_cast`.
    return dynamic_cast<IGameManager&>(*component);
}

void Start(Ref<Component> manager) {
    try {
        // An exception ends only this manager's start-up; the ones after it still get their turn.
        AsManager(manager).Startup();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace

void Managers::OnCreate() {
    RegisterLevelFormat();
    InitialiseStatics();
    // Must come before `StartManagers`, which walks the list filled here.
    Upcalls::Get().enlistManagers(*this);
    Run(StartManagers());
    Scene::DontDestroyOnLoad(Object());
    Run(ForceReady());
}

// Only the engine's shutdown gets here. Letting go now frees the assets while their GL context still exists.
void Managers::OnDestroy() {
    TemplateCache::Clear();
    AssetBundleHelper::UnloadAll();
    // Both flags are static and outlive this object, so they are put back by hand.
    s_isReady = false;
    IsFirstEnterGame = true;
}

void Managers::AddToStartSequence(Ref<Component> manager, const std::type_info& type) {
    if (manager) {
        // A missing manager never enters the list, so it does not count towards the total and
        // cannot hold up readiness.
        _startSequence.push_back(manager);
    } else {
        Log::Error("The service object has no {}", TypeName(type));
    }
}

Sequence Managers::StartManagers() {
    const std::vector archives{std::string(Utils::COMMONAB_NAME), std::string(Utils::CARS_NAME)};
    co_await AssetBundleHelper::LoadAsync(archives);
    std::ranges::for_each(_startSequence, Start);
    co_await NextFrame();

    const int total = static_cast<int>(_startSequence.size());
    // Ends when the count reaches the total; a list of 3 with 2 started goes on polling, an empty
    // one skips the loop.
    for (int previous = 0; previous < total;) {
        const int started = CountStarted();
        if (started > previous) Log::Info("Progress: {}/{}", started, total);
        previous = started;
        co_await NextFrame();
    }
    s_isReady = true;
    Log::Info("All managers started up");
}

Sequence Managers::ForceReady() {
    co_await Seconds(FORCE_READY_SECONDS);
    if (s_isReady) co_return;
    Log::Info("Force Ready");
    // Sets only the flag: `StartManagers` keeps polling and logging for those still under way.
    s_isReady = true;
}

int Managers::CountStarted() const {
    return static_cast<int>(std::ranges::count_if(
        _startSequence, [](Ref<Component> manager) { return AsManager(manager).status() == ManagerStatus::Started; }));
}
