/*
 * Applies and logs a part's colour, both through ColorOf, so that the message names the same
 * colour that Apply would set.
 */
#include "skins/theme/MaterialSkinComp.h"

namespace Kestrane::Script::Skin {

void MaterialSkinComp::InnerLogChangeSkinMsgSp(const Engine::Material* resource) const {
    // Nothing is logged when there is neither a material nor a default colour.
    if (const auto color = ColorOf(resource)) {
        Engine::Log::Error("change to RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color->r, color->g, color->b, color->a);
    }
}

void MaterialSkinComp::Apply(const Engine::Material* resource) {
    if (IsColorOnly) MeshCompExIns.ColorSetter().SetMatColor(ColorOf(resource));
}

std::optional<Engine::Color> MaterialSkinComp::ColorOf(const Engine::Material* resource) const {
    return resource != nullptr ? resource->color : DefaultColor;
}

}  // namespace Kestrane::Script::Skin
