#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

/// Touches that several popups share.
namespace Utils {

/// The waiting animation for a rewarded video, over the current canvas. Close it with `Panel::DestroyPanel`.
Engine::Ref<Engine::SceneObject> ShowLoadingRv();
/// Pulses a call-to-action button twice, and again every few seconds for as long as it exists.
void PlayButtonLoopBreathAnim(Engine::Component& host, Engine::Ref<Engine::SceneObject> button);

std::shared_ptr<Engine::Sprite> GetRandomSucEmoji();
std::shared_ptr<Engine::Sprite> GetRandomFailEmoji();
std::string GetRandomPraiseWorld();
std::string GetRandomPityWorld();

}  // namespace Utils
