#pragma once

#include "engine/render/Material.h"
#include "skins/cars/MeshCompEx.h"
#include "skins/theme/TypedSkinComp.h"

namespace Kestrane::Script::Skin {

/// Gives the holder's renderer the colour of a part's material. Replacing the whole material is not supported: unless
/// it is for the colour only, it does nothing.
class MaterialSkinComp final : public TypedSkinComp<Engine::Material> {
public:
    MaterialSkinComp(Engine::Ref<Engine::SceneObject> holder, bool isColorOnly)
        : TypedSkinComp(holder), MeshCompExIns(holder, false), IsColorOnly(isColorOnly) {}

    const Game::MeshCompEx MeshCompExIns;
    const bool IsColorOnly;
    /// For a skin that does not have this part. Without one the renderer keeps its colour.
    std::optional<Engine::Color> DefaultColor;

    void ResetSkinComp() override {}

private:
    void InnerLogChangeSkinMsgSp(const Engine::Material* resource) const override;
    void Apply(const Engine::Material* resource) override;
    std::optional<Engine::Color> ColorOf(const Engine::Material* resource) const;
};

}  // namespace Kestrane::Script::Skin
