#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

/// Scene changes behind the loading curtain, and what the active scene offers to popups.
namespace Utils {

inline constexpr std::string_view PARKING_SCENE_NAME = "kestrane";
inline constexpr std::string_view CITY_SCENE_NAME = "City";
inline constexpr std::string_view SPLASH_SCENE_NAME = "SplashScene";

/// Closes the curtain, reads the scene, runs the action and switches. The host must live until then.
void LoadSceneAsync(Engine::Component& host, std::string_view sceneName, std::function<void()> action = {});
/// Closes the curtain and loads the active scene anew: `Run(Utils::ReloadScene())`.
Engine::Sequence ReloadScene();
/// Whether a switch or a reload is under way. Meanwhile a request for another is ignored.
bool IsChangingScene();

/// Makes a curtain and closes it. It goes with its scene.
Engine::Ref<Engine::SceneObject> ShowInLoading();
/// Makes a closed curtain and opens it, for a scene that has just begun.
void ShowOutLoading();
/// Opens a curtain that is there already, if any.
void DismissLoading();

bool IsInGameScene();
bool IsInCityScene();
/// The parent for popups.
Engine::Ref<Engine::SceneObject> GetCurrentUiCanvas();
/// None outside the puzzle and city scenes.
Engine::Ref<Engine::Camera> GetCurrentUiCamera();

}  // namespace Utils
