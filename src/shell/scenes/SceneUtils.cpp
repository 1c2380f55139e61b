/*
 * Closes a curtain over the current scene, then switches or reloads, and looks up the active
 * scene's canvas and camera for other code. Both kinds of change await CloseCurtain, which keeps
 * the new curtain in s_curtainOfChange. While that reference is set, IsChangingScene is true and
 * LoadSceneAsync and ReloadScene do nothing.
 */
#include "shell/scenes/SceneUtils.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "shell/Upcalls.h"
#include "shell/assets/AssetUtils.h"
#include "shell/scenes/LoadScenePanel.h"

using namespace Engine;

namespace Utils {
namespace {

constexpr std::string_view CURTAIN = "LoadScenePanel";

/// It goes with the scene that is being left, so it lives for just as long as a change is under way.
Ref<SceneObject> s_curtainOfChange;

Sequence CloseCurtain() {
    s_curtainOfChange = ShowInLoading();
    co_await Seconds(LoadScenePanel::ShrinkMaskDuration);
    // Comes after the wait, so that running tweens get the full second that the curtain has to
    // close.
    Tween::KillAll();
}

Sequence SwitchScene(std::string sceneName, std::function<void()> action) {
    co_await CloseCurtain();
    const SceneLoad load = Scene::LoadInBackground(sceneName);
    // Polled once a frame. The action then runs before activation is allowed, while the old scene
    // is still there.
    while (load.Progress() < SceneLoad::HELD_PROGRESS) {
        co_await NextFrame();
    }
    if (action) action();
    load.AllowActivation();
}

}  // namespace

void LoadSceneAsync(Component& host, std::string_view sceneName, std::function<void()> action) {
    // The name is copied because the sequence runs on after this call, when the caller's view may
    // be gone.
    if (!IsChangingScene()) host.Run(SwitchScene(std::string(sceneName), std::move(action)));
}

Sequence ReloadScene() {
    if (IsChangingScene()) co_return;
    co_await CloseCurtain();
    Upcalls::Get().releasePuzzleScene();
    Archive::UnloadUnusedAssets();
    Scene::Load(Scene::ActiveName());
}

bool IsChangingScene() {
    return static_cast<bool>(s_curtainOfChange);
}

Ref<SceneObject> ShowInLoading() {
    const Ref<SceneObject> curtain = InstantiateFromCommonAb(CURTAIN, GetCurrentUiCanvas());
    // Throws before CloseCurtain has stored anything, so a failed change doesn't block later ones.
    if (!curtain) throw MissingTemplate(COMMONAB_NAME, CURTAIN);
    curtain->Require<LoadScenePanel>()->PlayShrinkMaskAnim();
    return curtain;
}

void ShowOutLoading() {
    const Ref<SceneObject> curtain = InstantiateFromCommonAb(CURTAIN, GetCurrentUiCanvas());
    if (curtain) curtain->Require<LoadScenePanel>()->PlayEnlargeMaskAnim();
}

void DismissLoading() {
    if (const auto curtain = Scene::FindComponent<LoadScenePanel>()) curtain->PlayEnlargeMaskAnim();
}

bool IsInGameScene() {
    return Scene::ActiveName() == PARKING_SCENE_NAME;
}

bool IsInCityScene() {
    return Scene::ActiveName() == CITY_SCENE_NAME;
}

Ref<SceneObject> GetCurrentUiCanvas() {
    Ref<SceneObject> canvas;
    if (IsInGameScene()) canvas = Upcalls::Get().puzzleCanvas();
    if (IsInCityScene()) canvas = Upcalls::Get().cityCanvas();
    // Other scenes, and an upcall that returns no canvas, fall back to the object named "Canvas".
    return canvas ? canvas : Scene::Find("Canvas");
}

Ref<Camera> GetCurrentUiCamera() {
    if (!IsInGameScene() && !IsInCityScene()) return {};
    const Ref<SceneObject> object = Scene::Find("UICamera");
    return object ? object->Get<Camera>() : nullptr;
}

}  // namespace Utils
