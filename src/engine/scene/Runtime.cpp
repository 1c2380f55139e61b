/*
 * Runs the engine's life: Start, then Step for each frame, then Shutdown. A step first takes in
 * finished work, messages and input, then runs physics, updates, animation and late updates, and
 * clears away what was destroyed before particles and layout. Its order is a contract with the
 * components, as later stages see what earlier ones did in the same frame.
 */
#include "engine/scene/Runtime.h"

#include <malloc.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Archive.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/WorkerPool.h"
#include "engine/device/Vibration.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/net/Http.h"
#include "engine/physics/Contacts.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceInput.h"

namespace Engine::Runtime {
namespace {

constexpr int DEFAULT_FRAME_RATE = 30;

bool s_isQuitRequested = false;
std::chrono::steady_clock::time_point s_stepStart;
int s_targetFrameRate = DEFAULT_FRAME_RATE;

/// Left to itself, the C library keeps the memory of every picture that was ever unpacked, for each thread apart.
void HandLargeBlocksBack() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK_BYTES = 512 * 1024;
    constexpr int SPARE_BYTES = 2 * 1024 * 1024;
    // Blocks from 512 KiB up get a mapping of their own, which goes back to the system as soon as
    // they are freed. Setting it also stops glibc from raising the threshold by itself.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, SPARE_BYTES);
#endif
}

// Only names registered by now can be made by ComponentTypes::Make.
void RegisterComponents() {
    ComponentTypes::Register<AudioSource>("AudioSource").Method("Play", &AudioSource::Play);
    ComponentTypes::Register<Collider>("Collider");
    ComponentTypes::Register<ClipPlayer>("ClipPlayer");
    ComponentTypes::Register<Animator>("Animator");

    RegisterRenderComponents();

    RegisterUiComponents();
}

void TakeInMessages() {
    WorkerPool::Advance(Clock::Realtime());
    Http::Poll();
    MainThread::Drain();
    // Last, so that a load allowed by one of the messages above can take effect in this same
    // frame.
    Scene::ChangeIfDue();
}

void TakeInInput() {
    Input::BeginFrame();
    InterfaceInput::Dispatch();
}

void StepPhysics(World& world) {
    // A frame may hold no physics step or several, so the hooks here do not run at the frame's
    // rate.
    while (Clock::NextPhysicsStep()) {
        world.RunPhysicsHooks();
        Contacts::Get().Step();
    }
}

void Animate() {
    RunningSequence::ResumeAll();
    Tween::AdvanceAll(Clock::DeltaTime());
    ClipPlayer::AdvanceAll(Clock::DeltaTime());
}

void CleanUp(World& world) {
    world.DestroyDoomed();
    // What the last hooks have made is started too, so that nothing is ever drawn unstarted.
    world.RunStartHooks();
    RunningSequence::Sweep();
    // After the other steps, so that destroyed components still have their memory while the hooks
    // and the sweep run.
    world.FreeBuried();
}

void StopServices() {
    InterfaceInput::Reset();
    Input::Reset();
    Preferences::Close();
    Localization::Shutdown();
    Http::Shutdown();
    Mixer::Close();
    Vibration::Shutdown();
}

}  // namespace

void Start() {
    s_isQuitRequested = false;
    HandLargeBlocksBack();
    RegisterComponents();
    MainThread::Start();
    // Without an open data folder the game starts with no preferences loaded.
    if (DataFolder::IsOpen()) Preferences::Load();
    WorkerPool::Start();
    WorkerPool::Advance(Clock::Realtime());
}

void Step(double realSeconds) {
    s_stepStart = std::chrono::steady_clock::now();
    World& world = World::Get();
    // Before everything else, since the stages below read the clock.
    Clock::Advance(realSeconds);
    TakeInMessages();
    TakeInInput();
    // Starts what the new scene or the input has made, ahead of its first physics step and update.
    world.RunStartHooks();
    StepPhysics(world);
    world.RunUpdateHooks();
    Animate();
    // Updates, sequences and tweens may have made components as well, and these must be started
    // before their late update.
    world.RunStartHooks();
    world.RunLateHooks();
    CleanUp(world);
    ParticleSystem::AdvanceAll(Clock::DeltaTime());
    LayOutInterface();

    Preferences::Flush();
}

std::chrono::steady_clock::time_point StepStart() {
    return s_stepStart;
}

void Shutdown() {
    // Messages and workers are stopped while the objects still exist, before the scene goes.
    MainThread::Shutdown();
    WorkerPool::Shutdown();
    Scene::Clear();
    Tween::AdvanceAll(0);
    // There is no further step to do this, so what Scene::Clear has left over is dealt with here.
    CleanUp(World::Get());
    // Only once the objects are gone do their assets count as unused.
    Archive::UnloadUnusedAssets();
    StopServices();
}

bool IsBusy() {
    return WorkerPool::Busy() || Http::Busy();
}

void Quit() {
    // Step does not look at this flag: the current frame runs to its end, and the driver has to
    // ask. Start resets it.
    s_isQuitRequested = true;
}

bool IsQuitRequested() {
    return s_isQuitRequested;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Only noted here; Step neither waits nor skips to meet it.
    s_targetFrameRate = framesPerSecond;
}

int TargetFrameRate() {
    return s_targetFrameRate;
}

Signal<bool>& OnBackground() {
    // Made at the first call, so that it is ready even for code that runs before main.
    static Signal<bool> signal;
    return signal;
}

}  // namespace Engine::Runtime
