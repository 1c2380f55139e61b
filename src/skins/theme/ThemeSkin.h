#pragma once

#include "engine/core/Color.h"
#include "skins/catalogue/EThemeComp.h"
#include "skins/theme/TypedSkin.h"

namespace Kestrane::Script::Skin {

/// Where each part of a theme goes in the puzzle scene. Its holder is the level controller's object.
class ThemeSkin final : public TypedSkin<EThemeComp> {
public:
    static constexpr Engine::Color DefaultParkingGroundColor = Engine::Color::FromBytes(191, 177, 163);
    static constexpr Engine::Color DefaultParkingLineColor = Engine::Color::FromBytes(212, 200, 187, 253);

    /// Builds the parts' configurations, the first time.
    static void SInit();

    explicit ThemeSkin(Engine::Ref<Engine::SceneObject> holder) : TypedSkin(holder) { SInit(); }

private:
    std::shared_ptr<SkinComp> InnerCreateSkinComp(EThemeComp part, Engine::Ref<Engine::SceneObject> holder) override;
};

}  // namespace Kestrane::Script::Skin
