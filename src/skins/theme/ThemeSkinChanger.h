#pragma once

#include "skins/theme/SkinChanger.h"

namespace Kestrane::Script::Skin {

/// Keeps one ThemeSkin bound to the present level controller, whatever holder it is given.
class ThemeSkinChanger final : public SkinChanger {
private:
    Skins InnerGatherSkins(Engine::Ref<Engine::SceneObject> holder) override;
    void InnerUpdateSkins(Engine::Ref<Engine::SceneObject> holder) override;
};

}  // namespace Kestrane::Script::Skin
