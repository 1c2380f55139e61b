/*
 * Moves colours and surface values out of materials into property blocks, one for each slot. A
 * conversion takes two passes: the first matches the source materials with the colour sets and
 * stores records in s_matExCachedList, the second writes those records to the renderer once it has
 * its new materials. That list is shared by all calls, so one conversion must end before the next
 * begins. The shared material is loaded when first needed, registered with MaterialExCacheMgr as
 * template and kept entry, and released by S_Destroy.
 */
#include "skins/materials/S_MaterialPropertyColorSetter.h"

#include <stdexcept>
#include <vector>

#include "engine/assets/Archive.h"
#include "skins/materials/MaterialExCacheMgr.h"

using Engine::Renderer;

namespace Kestrane::Script::Utils::S_MaterialPropertyColorSetter {
namespace {

constexpr std::string_view DEFAULT_MATERIAL = "Materials/DefaultPropertyColor";

std::shared_ptr<MaterialCompEx> s_defPropertyColorMat;
/// The record of each slot of the conversion in progress; none for a slot that keeps its material.
std::vector<std::optional<MaterialCompEx>> s_matExCachedList;

/// The first open set that names the material. Each set that is dealt with on the way adds to `processed`.
ColorSet* MatchColorSet(std::span<ColorSet> colorSets, const Engine::Material& material, bool dontFindIfNoColorSet,
                        int& processed) {
    // A waived set is marked and counted, but the search goes on; a match ends it. Given a set
    // without a colour and then two coloured ones named "Wood", a first material "Wood" adds 2 to
    // `processed` and takes the second set, which leaves the third for a later slot of that name.
    for (ColorSet& set : colorSets) {
        const bool isWaived = dontFindIfNoColorSet && !set.ColorMat;
        const bool isMatch = !isWaived && !set.MatName.empty() && set.MatName == material.Name();
        if (set.IsProcessed || !(isWaived || isMatch)) continue;
        set.IsProcessed = true;
        ++processed;
        if (isMatch) return &set;
    }
    return nullptr;
}

MaterialCompEx RecordFor(const MaterialCompEx::MaterialPtr& material, ColorSet* match) {
    // A set can match by name and still have no colour when such sets are not waived; the material
    // then keeps its own values and IsSet is left alone.
    if (match == nullptr || !match->ColorMat) return {material, false, false};
    match->IsSet = true;
    return *match->ColorMat;
}

void WritePropertyBlocks(Renderer& render, bool isConvert) {
    for (int slot = 0; slot < std::ssize(s_matExCachedList); ++slot) {
        const std::optional<MaterialCompEx>& record = s_matExCachedList[slot];
        if (!record) {
            // This slot kept its textured material, so an empty block clears whatever an earlier
            // colouring left there.
            render.SetPropertyBlock({}, slot);
        } else if (isConvert) {
            ChangePropColorMatProps(render, *record, slot);
        } else {
            // The slot still draws with its source material, which has the surface values itself,
            // so the colour is enough.
            ChangeColorProperty(render, record->ColorSet(), slot);
        }
    }
}

}  // namespace

void S_Init() {
    s_matExCachedList.reserve(PreSetCapacity);
}

void S_Destroy() {
    s_matExCachedList = {};
    if (!s_defPropertyColorMat) return;
    MaterialExCacheMgr& cache = MaterialExCacheMgr::Ins();
    // Force is needed because the entry is a kept one. Removal also resets the record, so its hash
    // has to be read beforehand.
    cache.RemoveCachedMaterial(s_defPropertyColorMat->HashId(), /*isForce=*/true);
    cache.PropertyColorMatTemplate.reset();
    s_defPropertyColorMat.reset();
}

const MaterialCompEx& S_DefPropertyColorMat() {
    // A forced clearing of the cache leaves the record without its material.
    if (s_defPropertyColorMat && s_defPropertyColorMat->Mat()) return *s_defPropertyColorMat;

    const auto material = Engine::Archive::Resources().Load<Engine::Material>(DEFAULT_MATERIAL);
    if (!material) throw std::runtime_error(std::string(DEFAULT_MATERIAL) + " is missing");
    s_defPropertyColorMat = std::make_shared<MaterialCompEx>(material, false, false);
    // The cache gives out cloned materials only, so the loaded material is entered as its own
    // clone and no copy is made.
    s_defPropertyColorMat->SetClonedMat(material, /*isResetWhenSet=*/false);

    MaterialExCacheMgr& cache = MaterialExCacheMgr::Ins();
    cache.PropertyColorMatTemplate = s_defPropertyColorMat;
    // Frees the hash first, as adding a kept record throws when an entry with the same surface
    // values exists.
    cache.RemoveCachedMaterial(s_defPropertyColorMat->HashId(), /*isForce=*/true);
    cache.AddKeptCachedMaterial(s_defPropertyColorMat);
    return *s_defPropertyColorMat;
}

int ConvertSharedMaterialsToPropertyColorMats(Renderer& render, const Renderer::Materials& sourceMats, bool isConvert,
                                              bool isConvertKeepTextureMat, std::span<ColorSet> colorSets,
                                              bool dontFindIfNoColorSet) {
    int processed = 0;
    Renderer::Materials materials = sourceMats;
    s_matExCachedList.assign(materials.size(), std::nullopt);
    for (int slot = 0; slot < std::ssize(materials); ++slot) {
        MaterialCompEx::MaterialPtr& material = materials[slot];
        ColorSet* match = MatchColorSet(colorSets, *material, dontFindIfNoColorSet, processed);
        // Set before the texture check, so a set that names a kept textured material still learns
        // its slot, though its colour is not used.
        if (match != nullptr) match->FoundedIndex = slot;
        if (isConvertKeepTextureMat && material->texture) continue;
        // Must come before the slot is overwritten, because `material` refers to that slot and the
        // record reads the source's name, colour and values.
        s_matExCachedList[slot] = RecordFor(material, match);
        if (isConvert) material = S_DefPropertyColorMat().Mat();
    }
    // The materials go in before the blocks, since ChangeColorProperty checks a slot's index
    // against the materials that the renderer has by then.
    render.SetSharedMaterials(std::move(materials));
    WritePropertyBlocks(render, isConvert);
    s_matExCachedList.clear();
    return processed;
}

int ConvertSharedMaterialsToPropertyColorMats(Renderer& render, bool isKeepTextureMat, std::span<ColorSet> colorSets,
                                              bool dontFindIfNoColorSet) {
    return ConvertSharedMaterialsToPropertyColorMats(render, render.SharedMaterials(), /*isConvert=*/true,
                                                     isKeepTextureMat, colorSets, dontFindIfNoColorSet);
}

void ConvertSharedMaterialToPropertyColorMat(Renderer& render, const MaterialCompEx::MaterialPtr& sourceMat,
                                             const MaterialCompEx::MaterialPtr& propMat, bool isKeepTextureMat,
                                             std::optional<Engine::Color> colorSpecify) {
    if (isKeepTextureMat && sourceMat && sourceMat->texture) {
        render.SetSharedMaterial(sourceMat);
        return;
    }
    // Fetched before the swap, because the fallback colour is that of the material being replaced,
    // not that of `sourceMat`.
    const MaterialCompEx::MaterialPtr previous = render.SharedMaterial();
    render.SetSharedMaterial(propMat ? propMat : S_DefPropertyColorMat().Mat());
    ChangeColorProperty(render, colorSpecify.value_or(previous ? previous->color : Engine::Color()), 0);
}

void ChangePropColorMatProps(Renderer& render, const MaterialCompEx& matComp, int matIndex) {
    // Starts from the slot's present block, so properties that are not written here keep their
    // values.
    Engine::PropertyBlock block = render.GetPropertyBlock(matIndex);
    matComp.ApplyPropBlockColorMatProps(block);
    render.SetPropertyBlock(block, matIndex);
}

bool ChangeColorProperty(Renderer& render, Engine::Color color, int matIndex) {
    if (matIndex < 0 || matIndex >= std::ssize(render.SharedMaterials())) return false;
    Engine::PropertyBlock block = render.GetPropertyBlock(matIndex);
    block.SetColor(MaterialCompEx::S_IDColor, color);
    render.SetPropertyBlock(block, matIndex);
    return true;
}

}  // namespace Kestrane::Script::Utils::S_MaterialPropertyColorSetter
