/*
 * Keeps an exhaust's template while its archive is open, by adding a step to the load and unload
 * hooks of SkinRes.
 */
#include "skins/catalogue/ExhaustSkinData.h"

#include <algorithm>

#include "engine/scene/Template.h"
#include "shell/Managers.h"
#include "shell/player/UserDataManager.h"
#include "skins/SkinManager.h"

ExhaustSkinData::ExhaustSkinData(int id, int engineStartId)
    : SkinRes(id, "skin_exhaust_", AbPrefix), AbAudioName("exhaustaudio.skin" + std::to_string(engineStartId)) {}

bool ExhaustSkinData::IsUnlocked() const {
    // The price plays no part: even exhaust 0, at 0 coins, must be in the list.
    return std::ranges::count(Managers::Skin()->GetUnlockExhaustSkins(), Id) > 0;
}

bool ExhaustSkinData::IsSelected() const {
    return Id == Managers::UserData()->CurrentExhaustSkin();
}

void ExhaustSkinData::InternalLoad() {
    SkinRes::InternalLoad();
    if (AbLoaded()) _cachedExhaustTemplate = AbLoaded()->Load<Engine::Template>("Exhaust");
}

void ExhaustSkinData::InternalUnload() {
    // Let go first, so that this reference is gone when the base class frees unused assets.
    _cachedExhaustTemplate.reset();
    SkinRes::InternalUnload();
}
