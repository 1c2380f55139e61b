/*
 * Makes a list of skins once, then passes each change or reset on to all of them.
 */
#include "skins/theme/SkinChanger.h"

namespace Kestrane::Script::Skin {

void SkinChanger::GatherSkins(Engine::Ref<Engine::SceneObject> holder) {
    if (!_isNeedGatherSkins) {
        InnerUpdateSkins(holder);
        return;
    }
    _skinList = InnerGatherSkins(holder);
    _isNeedGatherSkins = false;
}

void SkinChanger::ChangeSkin(const SkinRes* skinRes) {
    for (const auto& skin : _skinList) {
        skin->ChangeSkin(skinRes);
    }
    // Comes after the loop, so that listeners find every skin changed.
    _onSkinChanged.Emit();
}

void SkinChanger::ResetResettable(bool isHard) {
    for (const auto& skin : _skinList) {
        skin->ResetResettable(isHard);
    }
    if (!isHard) return;
    // Clearing destroys the skins, so they are reset first.
    _skinList.clear();
    _isNeedGatherSkins = true;
    _onSkinChanged.Clear();
}

}  // namespace Kestrane::Script::Skin
