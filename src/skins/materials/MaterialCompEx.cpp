/*
 * Holds an original material, an optional clone and chosen float properties, so that looks can be
 * compared, written to a clone or a property block, and named by an id. Values enter through
 * LoadMaterialProp into slots indexed like S_IDProps, and are written out through FixedValueOf,
 * which gives nothing for a slot without a value. The id is made from the slots on demand and then
 * kept, so methods that change the slots or digits of an existing record must drop it.
 */
#include "skins/materials/MaterialCompEx.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "skins/materials/MaterialExCacheMgr.h"

namespace Kestrane::Script::Utils {

MaterialCompEx::MaterialCompEx(MaterialPtr mat) {
    SetOrgMat(std::move(mat), false);
    _colorSet = _orgColor;
}

MaterialCompEx::MaterialCompEx(MaterialPtr mat, bool isNonValRegardedAsEqual, bool isCheckPropertyExist)
    : MaterialCompEx(std::move(mat)) {
    LoadPropBlockColorMatProps(isNonValRegardedAsEqual, isCheckPropertyExist);
}

MaterialCompEx::MaterialPtr MaterialCompEx::PropertyColorMat() const {
    return MaterialExCacheMgr::Ins().GetCachedPropertyColorMaterial(*this);
}

void MaterialCompEx::SetOrgMat(MaterialPtr mat, bool isReset) {
    if (mat == _orgMat) return;
    if (isReset) Reset();
    _orgMat = std::move(mat);
    // A null material leaves the name and colour of the one before.
    if (!_orgMat) return;
    _orgName = _orgMat->Name();
    _orgColor = _orgMat->color;
}

void MaterialCompEx::SetClonedMat(MaterialPtr mat, bool isResetWhenSet) {
    // Two null pointers count as the same material too.
    if (mat == _clonedMat) {
        Engine::Log::Error("same material set");
        return;
    }
    // Reset drops both materials, the original included, so the new clone must be stored after it.
    if (isResetWhenSet) Reset();
    _clonedMat = std::move(mat);
}

void MaterialCompEx::CloneOrgMat() {
    _clonedMat = _orgMat ? std::make_shared<Engine::Material>(*_orgMat) : nullptr;
}

// The clone gets a material of its own. Its colour starts from the original material, not from one
// set on this record, and PropertyColorIdPreSet is not carried over.
MaterialCompEx MaterialCompEx::Clone() const {
    MaterialCompEx clone(_orgMat);
    clone._propDataAry = _propDataAry;
    clone._preciseDigits = _preciseDigits;
    clone.CloneOrgMat();
    return clone;
}

void MaterialCompEx::ApplyToClonedMat(const MaterialCompEx& other) {
    _propDataAry = other._propDataAry;
    _id.reset();
    for (size_t index = 0; index < S_IDProps.size(); ++index) {
        const std::optional<float> value = FixedValueOf(index);
        // A slot without a value leaves the clone's float as it is; with no clone, only the slots
        // are taken over.
        if (value && _clonedMat) _clonedMat->SetFloat(S_IDProps[index], *value);
    }
}

// The name and the colours stay.
void MaterialCompEx::Reset() {
    _clonedMat.reset();
    _orgMat.reset();
    for (auto& slot : _propDataAry) {
        if (slot) slot->Reset(/*isHard=*/true);
    }
    _id.reset();
}

void MaterialCompEx::SetPreciseDigits(int digits) {
    // Zero and negative counts become -1, with which FormatValue fixes no number of decimals.
    _preciseDigits = digits > 0 ? digits : -1;
    for (auto& slot : _propDataAry) {
        if (slot) slot->PreciseDigits = _preciseDigits;
    }
    _id.reset();
}

const NullableFloatData* MaterialCompEx::GetProperty(int index) const {
    if (index < 0 || index >= std::ssize(_propDataAry)) return nullptr;
    const auto& slot = _propDataAry[index];
    return slot ? &*slot : nullptr;
}

void MaterialCompEx::LoadMaterialProp(EProperty property, bool isNonValRegardedAsEqual, bool isCheckPropertyExist) {
    const auto index = static_cast<size_t>(property);
    const int id = S_IDProps.at(index);
    // Replaces the whole slot, so an earlier value is gone even when none is read now. The slot
    // then exists without a value.
    NullableFloatData& slot = _propDataAry[index].emplace(std::nullopt, isNonValRegardedAsEqual);
    slot.PreciseDigits = _preciseDigits;
    if (_orgMat && (!isCheckPropertyExist || Engine::Material::HasProperty(id))) slot.SetValue(_orgMat->GetFloat(id));
    _id.reset();
}

void MaterialCompEx::LoadMaterialProp(bool isNonValRegardedAsEqual, bool isCheckPropertyExist,
                                      std::span<const EProperty> properties) {
    for (const EProperty property : properties) {
        LoadMaterialProp(property, isNonValRegardedAsEqual, isCheckPropertyExist);
    }
}

void MaterialCompEx::LoadPropBlockColorMatProps(bool isNonValRegardedAsEqual, bool isCheckPropertyExist) {
    LoadMaterialProp(isNonValRegardedAsEqual, isCheckPropertyExist, S_DefaultPropBlockColorMatProps);
}

void MaterialCompEx::LoadMaterialProps(MaterialPtr mat, bool isNonValRegardedAsEqual, bool isCheckPropertyExist) {
    SetOrgMat(std::move(mat), false);
    LoadPropBlockColorMatProps(isNonValRegardedAsEqual, isCheckPropertyExist);
}

void MaterialCompEx::ApplyPropBlockColorMatProps(Engine::PropertyBlock& block) const {
    // The colour is written every time, but a float only where its slot has a value; the others
    // keep what the block had.
    block.SetColor(S_IDColor, ColorSet());
    ApplyProperties(block);
}

void MaterialCompEx::ApplyProperties(Engine::PropertyBlock& block, std::span<const EProperty> properties) const {
    for (const EProperty property : properties) {
        const auto index = static_cast<size_t>(property);
        if (const std::optional<float> value = FixedValueOf(index)) block.SetFloat(S_IDProps[index], *value);
    }
}

bool MaterialCompEx::PropertiesEquals(const MaterialCompEx& other, std::optional<bool> isLeftNonValRegardedAsEqual,
                                      std::optional<bool> isRightNonValRegardedAsEqual) const {
    // Records of one original are equal whatever their slots hold. Two null originals do not count
    // as one and go on to the comparison.
    if (_orgMat && _orgMat == other._orgMat) return true;
    return std::ranges::equal(_propDataAry, other._propDataAry, [&](const auto& leftSlot, const auto& rightSlot) {
        // A slot that was never loaded compares as a default NullableFloatData. If the caller
        // gives no flag for the right side, that slot's own is used.
        const NullableFloatData left = leftSlot.value_or(NullableFloatData());
        const NullableFloatData right = rightSlot.value_or(NullableFloatData());
        return left.Equals(right, isLeftNonValRegardedAsEqual,
                           isRightNonValRegardedAsEqual.value_or(right.IsNonValRegardedAsEqual));
    });
}

bool MaterialCompEx::PropertiesEquals(MaterialPtr other, std::optional<bool> isLeftNonValRegardedAsEqual,
                                      std::optional<bool> isRightNonValRegardedAsEqual) const {
    // The temporary record loads only S_DefaultPropBlockColorMatProps, so its other slots compare
    // as never loaded.
    const MaterialCompEx record(std::move(other), /*isNonValRegardedAsEqual=*/false, /*isCheckPropertyExist=*/true);
    return PropertiesEquals(record, isLeftNonValRegardedAsEqual, isRightNonValRegardedAsEqual);
}

Engine::Hash128 MaterialCompEx::PropertyColorId() const {
    // A hash set beforehand wins; a default-constructed one means that none was set.
    return PropertyColorIdPreSet != Engine::Hash128() ? PropertyColorIdPreSet : HashId();
}

const MaterialCompEx::Id& MaterialCompEx::GetId() const {
    if (!_id) {
        // Only smoothness and metallic count, so records that differ just in colour share an id.
        // At two digits, a smoothness of 0.5 without a metallic value gives "0.50_null".
        const std::string text = FormatValue(EProperty::ESmoothness) + "_" + FormatValue(EProperty::EMetallic);
        _id = {text, Engine::Hash128::Compute(text)};
    }
    return *_id;
}

std::optional<float> MaterialCompEx::FixedValueOf(size_t index) const {
    const auto& slot = _propDataAry.at(index);
    return slot && slot->NullableHasValue() ? std::optional(slot->FixedValue()) : std::nullopt;
}

std::string MaterialCompEx::FormatValue(EProperty property) const {
    const std::optional<float> value = FixedValueOf(static_cast<size_t>(property));
    // Keeps a missing value apart from a zero in the id.
    if (!value) return "null";
    return _preciseDigits > 0 ? fmt::format("{:.{}f}", *value, _preciseDigits) : fmt::format("{}", *value);
}

}  // namespace Kestrane::Script::Utils
