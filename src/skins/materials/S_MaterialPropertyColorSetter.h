#pragma once

#include <optional>
#include <span>

#include "engine/render/Renderer.h"
#include "skins/materials/ColorSet.h"
#include "skins/materials/MaterialCompEx.h"

/// Lets renderers of many colours share one material, so that they are drawn together: each slot's colour and surface
/// values move into its property block. Main thread only.
namespace Kestrane::Script::Utils::S_MaterialPropertyColorSetter {

inline constexpr size_t PreSetCapacity = 4;

void S_Init();
/// Lets go of the shared material.
void S_Destroy();

/// The record of the shared material. Throws when that was not shipped.
const MaterialCompEx& S_DefPropertyColorMat();

/// Gives the renderer one slot for each source material, in the colour of the set that names it or else in its own.
/// Without `isConvert` the source materials themselves are used, and only recoloured.
///
/// Answers how many sets were dealt with: those found, and with `dontFindIfNoColorSet` those without a colour.
int ConvertSharedMaterialsToPropertyColorMats(Engine::Renderer& render, const Engine::Renderer::Materials& sourceMats,
                                              bool isConvert, bool isConvertKeepTextureMat,
                                              std::span<ColorSet> colorSets, bool dontFindIfNoColorSet);
/// Converts the renderer's own materials.
int ConvertSharedMaterialsToPropertyColorMats(Engine::Renderer& render, bool isKeepTextureMat,
                                              std::span<ColorSet> colorSets, bool dontFindIfNoColorSet);
/// For a renderer of one slot. `propMat` defaults to the shared material, and the colour to that of the present one.
void ConvertSharedMaterialToPropertyColorMat(Engine::Renderer& render, const MaterialCompEx::MaterialPtr& sourceMat,
                                             const MaterialCompEx::MaterialPtr& propMat, bool isKeepTextureMat,
                                             std::optional<Engine::Color> colorSpecify);

void ChangePropColorMatProps(Engine::Renderer& render, const MaterialCompEx& matComp, int matIndex);
/// False when the renderer has no such slot.
bool ChangeColorProperty(Engine::Renderer& render, Engine::Color color, int matIndex);

}  // namespace Kestrane::Script::Utils::S_MaterialPropertyColorSetter
