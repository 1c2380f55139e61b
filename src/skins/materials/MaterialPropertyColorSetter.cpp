/*
 * Offers one renderer two ways to be coloured: SetMatColor changes the renderer's own material,
 * while the rest pass the renderer and its stored choices on to S_MaterialPropertyColorSetter,
 * which writes property blocks.
 */
#include "skins/materials/MaterialPropertyColorSetter.h"

#include "skins/materials/S_MaterialPropertyColorSetter.h"

namespace Kestrane::Script::Utils {

void MaterialPropertyColorSetter::SetMatColor(const Engine::Material* other) const {
    if (other != nullptr) SetMatColor(other->color);
}

void MaterialPropertyColorSetter::SetMatColor(std::optional<Engine::Color> color) const {
    if (color) _render->OwnMaterial().color = *color;
}

bool MaterialPropertyColorSetter::ChangeColorProperty(Engine::Color color, int matIndex) const {
    return S_MaterialPropertyColorSetter::ChangeColorProperty(*_render, color, matIndex);
}

int MaterialPropertyColorSetter::UpdatePropertyColorsFrom(const Materials& sourceMats) {
    return Update(sourceMats, IsConvertSharedMaterialsToPropertyColorMats);
}

int MaterialPropertyColorSetter::Update(const Materials& sourceMats, bool isConvert) {
    // The sets are handed over for writing: the conversion marks in them what it found, and passes
    // over a set already marked as processed.
    return S_MaterialPropertyColorSetter::ConvertSharedMaterialsToPropertyColorMats(
        *_render, sourceMats, isConvert, IsConvertKeepTextureMat, _colorSets, IsDontFindIfNoColorSet);
}

}  // namespace Kestrane::Script::Utils
