#pragma once

#include <bit>
#include <memory>
#include <stdexcept>

#include "framework/enums/EnumMapper.h"

/// The names of enum members, through one mapper an enum that is kept for the process. Main thread only.
///
///     EnumExtention::Str(Season::Autumn).value()  // "Autumn", given DESCRIBE_ENUM(Season, ...)
namespace EnumExtention {

/// Null until the enum has been mapped.
const EnumMapper* TryGetEnumStringMapper(const EnumType& enumType);
const EnumMapper& Keep(std::unique_ptr<EnumMapper> mapper);
const EnumMapper& MapEnum(const EnumType& enumType);
EnumMapper::Name GetEnumString(int val, const EnumType& enumType);

template <class TEnum>
const EnumMapper& MapEnum() {
    const EnumMapper* known = TryGetEnumStringMapper(TypeOf<TEnum>());
    return known != nullptr ? *known : Keep(std::make_unique<TypedEnumMapper<TEnum>>(/*isDuplicateLogError=*/true));
}

template <class TEnum>
const EnumMapper& GetEnumMapper(TEnum /*eVal*/ = {}) {
    return MapEnum<TEnum>();
}

template <class TEnum>
const EnumType& GetEnumType(TEnum /*eVal*/) {
    return TypeOf<TEnum>();
}

/// The same bits as another type. Throws when the sizes differ.
template <class TFrom, class TVal>
TVal AsValue([[maybe_unused]] TFrom value) {
    if constexpr (sizeof(TFrom) == sizeof(TVal)) {
        return std::bit_cast<TVal>(value);
    } else {
        throw std::invalid_argument("type mismatch");
    }
}

template <class TEnum>
TEnum AsEnum(int intVal) {
    return AsValue<int, TEnum>(intVal);
}

template <class TEnum>
int AsInt(TEnum enumValue) {
    return AsValue<TEnum, int>(enumValue);
}

template <class TEnum>
EnumMapper::Name GetEnumString(TEnum eVal) {
    return MapEnum<TEnum>().GetEnumString(eVal);
}

template <class TEnum>
EnumMapper::Name Str(TEnum eVal) {
    return GetEnumString(eVal);
}

template <class TEnum>
EnumMapper::Name GetEnumStringToLower(TEnum eVal) {
    return MapEnum<TEnum>().GetEnumStringToLower(AsInt(eVal));
}

}  // namespace EnumExtention
