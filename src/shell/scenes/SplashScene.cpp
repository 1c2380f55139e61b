/*
 * Runs the start of the game as one sequence, LoadGame. It loads the puzzle scene up to the held
 * mark, waits out a minimum time and settles consent, all before the scene may activate. The
 * splash therefore covers every wait, and goes once it has faded.
 */
#include "shell/scenes/SplashScene.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "shell/Managers.h"
#include "shell/Upcalls.h"
#include "shell/player/UserDataManager.h"
#include "shell/scenes/SceneUtils.h"

using namespace Engine;

namespace {

constexpr int FRAME_RATE = 60;
constexpr double MIN_LOAD_DURATION = 2.0;
constexpr double CONSENT_POLL_SECONDS = 0.2;
constexpr float FADE_SECONDS = 0.3F;

Sequence AskForConsentIfDue() {
    if (!Upcalls::Get().showPendingConsentDialog(Scene::Find("Canvas"))) co_return;
    // There is no time limit: the splash stays until the status is known.
    while (Managers::UserData()->GdprStatus() == GDPRStatus::Unknown) {
        co_await Seconds(CONSENT_POLL_SECONDS);
    }
}

}  // namespace

void SplashScene::OnStart() {
    Runtime::SetTargetFrameRate(FRAME_RATE);
    // Without this the scene switch would take the splash and its running sequence away before the
    // fade.
    Scene::DontDestroyOnLoad(Object());
    Run(LoadGame());
}

Sequence SplashScene::LoadGame() {
    const double startTime = Clock::Realtime();
    while (!Managers::IsReady()) {
        co_await NextFrame();
    }
    const SceneLoad load = Scene::LoadInBackground(Utils::PARKING_SCENE_NAME);
    while (load.Progress() < SceneLoad::HELD_PROGRESS) {
        co_await NextFrame();
    }

    const double loadingTime = Clock::Realtime() - startTime;
    Log::Info("Loading time: {}", static_cast<float>(loadingTime));
    // Loading that took 1.4 seconds waits 0.6 more; 3 seconds wait no longer.
    if (loadingTime < MIN_LOAD_DURATION) co_await Seconds(MIN_LOAD_DURATION - loadingTime);
    co_await AskForConsentIfDue();

    load.AllowActivation();
    co_await Fade(GetOrAdd<CanvasGroup>(), 0, FADE_SECONDS);
    Object().Destroy();
}
