/*
 * Binds one ThemeSkin to the current level controller's object, then moves that same skin to the
 * next controller's object when updated.
 */
#include "skins/theme/ThemeSkinChanger.h"

#include "game/board/GameController.h"
#include "skins/theme/ThemeSkin.h"

namespace Kestrane::Script::Skin {

SkinChanger::Skins ThemeSkinChanger::InnerGatherSkins(Engine::Ref<Engine::SceneObject> /*holder*/) {
    Skins skins;
    skins.emplace_back(std::make_unique<ThemeSkin>(GameController::Current()->Object()))->InitReusable();
    return skins;
}

void ThemeSkinChanger::InnerUpdateSkins(Engine::Ref<Engine::SceneObject> /*holder*/) {
    // Needs InnerGatherSkins to have run, as front() requires a non-empty list.
    SkinList().front()->SetSkinHolder(GameController::Current()->Object());
}

}  // namespace Kestrane::Script::Skin
