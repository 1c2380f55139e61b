#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "skins/materials/ColorSet.h"

namespace Kestrane::Script::Utils {

/// Colours one renderer, with that renderer's choices for the conversion to the shared material.
class MaterialPropertyColorSetter {
public:
    using Materials = Engine::Renderer::Materials;

    MaterialPropertyColorSetter(Engine::Ref<Engine::Renderer> render, bool isConvertSharedMaterialsToPropertyColorMats)
        : IsConvertSharedMaterialsToPropertyColorMats(isConvertSharedMaterialsToPropertyColorMats), _render(render) {}

    /// Whether textured materials are left as they are.
    bool IsConvertKeepTextureMat = true;
    /// Whether an update converts, or only recolours.
    bool IsConvertSharedMaterialsToPropertyColorMats;
    /// Whether a set without a colour counts as found without a search.
    bool IsDontFindIfNoColorSet = true;

    /// After an update they tell where they were found.
    const std::vector<ColorSet>& ColorSets() const { return _colorSets; }
    void SetColorSets(std::span<const ColorSet> sets) { _colorSets.assign(sets.begin(), sets.end()); }

    // These two colour a material that only this renderer draws with. Given nothing, they do nothing.
    void SetMatColor(const Engine::Material* other) const;
    void SetMatColor(std::optional<Engine::Color> color) const;
    bool ChangeColorProperty(Engine::Color color, int matIndex) const;

    // These three answer how many colour sets were dealt with.
    int UpdatePropertyColorsFrom(const Materials& sourceMats);
    int ConvertSharedMaterialsToPropertyColorMats(const Materials& sourceMats) { return Update(sourceMats, true); }
    int ChangeColorProperties(const Materials& sourceMats) { return Update(sourceMats, false); }

private:
    int Update(const Materials& sourceMats, bool isConvert);

    Engine::Ref<Engine::Renderer> _render;
    std::vector<ColorSet> _colorSets;
};

}  // namespace Kestrane::Script::Utils
