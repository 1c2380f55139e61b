/*
 * Gathers a skin's components on the first soft set-up after a hard reset.
 */
#include "skins/theme/Skin.h"

namespace Kestrane::Script::Skin {

void Skin::SetSkinHolder(Engine::Ref<Engine::SceneObject> holder) {
    _skinHolderGo = holder;
    // Only a hard reset asks for a new gathering; after a soft one the old holder's components
    // would stay.
    ResetResettable(/*isHard=*/true);
    InitReusable();
}

void Skin::InnerInitSoftPart() {
    if (std::exchange(_isNeedGatherComps, false)) GatherSkinComp();
}

void Skin::InnerResetSoftPart() {
    for (const auto& comp : _skinComps) {
        comp->ResetSkinComp();
    }
}

void Skin::InnerResetHardPart() {
    _skinComps.clear();
    _curSkinRes = nullptr;
    _isNeedGatherComps = true;
}

}  // namespace Kestrane::Script::Skin
