#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Hash.h"
#include "engine/render/Material.h"
#include "skins/materials/NullableFloatData.h"

namespace Kestrane::Script::Utils {

/// A record of one material's name, colour and surface values, which can outlive the material and may hold a copy of
/// it. Its id is made of the surface values alone, since colours travel in property blocks.
class MaterialCompEx {
public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    enum class EProperty { Start = 0, ESmoothness = 0, EMetallic, End };

    static constexpr int S_IDColor = Engine::PropertyId::FromName("_Color");
    static constexpr int S_IDSmoothness = Engine::PropertyId::FromName("_Glossiness");
    static constexpr int S_IDMetallic = Engine::PropertyId::FromName("_Metallic");
    /// By EProperty.
    static constexpr std::array S_IDProps{S_IDSmoothness, S_IDMetallic};
    /// The surface values that go into property blocks.
    static constexpr std::array S_DefaultPropBlockColorMatProps{EProperty::ESmoothness, EProperty::EMetallic};

    /// Reads the name and the colour.
    explicit MaterialCompEx(MaterialPtr mat);
    /// Reads the surface values too.
    MaterialCompEx(MaterialPtr mat, bool isNonValRegardedAsEqual, bool isCheckPropertyExist);

    /// An id to go by in place of the hash; all zero for none.
    Engine::Hash128 PropertyColorIdPreSet;

    const std::string& OrgName() const { return _orgName; }
    Engine::Color OrgColor() const { return _orgColor; }
    /// The colour that it applies.
    Engine::Color ColorSet() const { return _colorSet.value_or(_orgColor); }
    void SetColorSet(std::optional<Engine::Color> color) { _colorSet = color; }

    // The materials. A dropped one is freed once nothing else holds it.
    const MaterialPtr& OrgMat() const { return _orgMat; }
    const MaterialPtr& ClonedMat() const { return _clonedMat; }
    const MaterialPtr& Mat() const { return _clonedMat ? _clonedMat : _orgMat; }
    /// The cache's property-colour material with this record's surface values.
    MaterialPtr PropertyColorMat() const;
    /// Reads the new material's name and colour, but not its surface values.
    void SetOrgMat(MaterialPtr mat, bool isReset);
    void ClearOrgMat() { SetOrgMat(nullptr, false); }
    void SetClonedMat(MaterialPtr mat, bool isResetWhenSet);
    void CloneOrgMat();
    /// A record of the same material and values, with a copy of that material of its own.
    MaterialCompEx Clone() const;
    /// Takes the other record's surface values and writes them onto the cloned material.
    void ApplyToClonedMat(const MaterialCompEx& other);
    /// Drops both materials and the surface values.
    void Reset();

    // The surface values.
    /// Decimals kept; -1 for all.
    int PreciseDigits() const { return _preciseDigits; }
    void SetPreciseDigits(int digits);
    /// The id text's number format, such as "F3"; empty when all decimals are kept.
    std::string ToStringPrecision() const { return _preciseDigits > 0 ? "F" + std::to_string(_preciseDigits) : ""; }
    /// Null for an index out of range, and for a value that was never read.
    const NullableFloatData* GetProperty(int index) const;
    const NullableFloatData* GetProperty(EProperty property) const { return GetProperty(static_cast<int>(property)); }
    void LoadMaterialProp(EProperty property, bool isNonValRegardedAsEqual, bool isCheckPropertyExist);
    void LoadMaterialProp(bool isNonValRegardedAsEqual, bool isCheckPropertyExist,
                          std::span<const EProperty> properties);
    void LoadPropBlockColorMatProps(bool isNonValRegardedAsEqual, bool isCheckPropertyExist);
    void LoadMaterialProps(MaterialPtr mat, bool isNonValRegardedAsEqual, bool isCheckPropertyExist);
    /// Writes the colour and the surface values.
    void ApplyPropBlockColorMatProps(Engine::PropertyBlock& block) const;
    void ApplyProperties(Engine::PropertyBlock& block,
                         std::span<const EProperty> properties = S_DefaultPropBlockColorMatProps) const;
    /// The flags stand in for each side's own rule on whether a missing value equals anything.
    bool PropertiesEquals(const MaterialCompEx& other, std::optional<bool> isLeftNonValRegardedAsEqual = {},
                          std::optional<bool> isRightNonValRegardedAsEqual = {}) const;
    bool PropertiesEquals(MaterialPtr other, std::optional<bool> isLeftNonValRegardedAsEqual = {},
                          std::optional<bool> isRightNonValRegardedAsEqual = {}) const;

    /// The id text, such as "0.500_0.000" or "null_null".
    const std::string& ToString() const { return GetId().text; }
    Engine::Hash128 HashId() const { return GetId().hash; }
    Engine::Hash128 PropertyColorId() const;

private:
    struct Id {
        std::string text;
        Engine::Hash128 hash;
    };

    static constexpr int DEFAULT_PRECISE_DIGITS = 3;

    const Id& GetId() const;
    std::optional<float> FixedValueOf(size_t index) const;
    std::string FormatValue(EProperty property) const;

    MaterialPtr _orgMat;
    MaterialPtr _clonedMat;
    std::array<std::optional<NullableFloatData>, S_IDProps.size()> _propDataAry;
    mutable std::optional<Id> _id;  ///< Dropped by every change of the surface values.
    int _preciseDigits = DEFAULT_PRECISE_DIGITS;
    std::optional<Engine::Color> _colorSet;
    std::string _orgName;
    Engine::Color _orgColor;
};

}  // namespace Kestrane::Script::Utils
