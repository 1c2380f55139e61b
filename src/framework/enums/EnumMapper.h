#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/enums/EnumType.h"

/// Turns the values of one enum into their names and back.
class IEnumMapper {
public:
    /// None for a value that is no member. The text lives as long as the mapper.
    using Name = std::optional<std::string_view>;

    virtual ~IEnumMapper() = default;
    virtual Name GetEnumString(int val) const = 0;
    virtual std::optional<int> GetEnumInt(std::string_view str) const = 0;
};

/// The two-way map of an enum whose underlying type is a 32-bit integer. Of two names for one value, the later counts.
class EnumMapper : public IEnumMapper {
public:
    EnumMapper(const EnumType& enumType, bool isDuplicateLogError);

    /// Throws unless the type is an enum of 32-bit integers.
    static void CheckType(const EnumType& enumType);

    Name GetEnumString(int val) const override;
    std::optional<int> GetEnumInt(std::string_view str) const override;
    Name GetEnumStringToLower(int val) const;
    Name GetEnumStringToUpper(int val) const;

    template <class TEnum>
    Name GetEnumString(TEnum eVal) const {
        return GetEnumString(static_cast<int>(eVal));
    }

    template <class TEnum>
    std::optional<TEnum> GetEnumVal(int val) const {
        return GetEnumString(val) ? std::optional(static_cast<TEnum>(val)) : std::nullopt;
    }

    template <class TEnum>
    std::optional<TEnum> GetEnumVal(std::string_view str) const {
        const std::optional<int> value = GetEnumInt(str);
        return value ? GetEnumVal<TEnum>(*value) : std::nullopt;
    }

    const EnumType& GetEnumType() const { return _enumType; }
    int Count() const { return static_cast<int>(_enumType.members.size()); }
    const std::string& StartString() const { return _start.name; }
    int StartValue() const { return _start.value; }
    const std::string& EndString() const { return _end.name; }
    int EndValue() const { return _end.value; }
    /// Whether each value is one more than the one before; none for an enum without members.
    std::optional<bool> IsConsecutive() const;

private:
    using Names = std::unordered_map<int, std::string>;

    Name GetRecased(int val, Names& cache, int (*recase)(int)) const;

    const EnumType& _enumType;
    EnumType::Member _start;
    EnumType::Member _end;
    Names _mapValToEnumStr;
    std::map<std::string, int, std::less<>> _mapEnumStrToVal;
    mutable Names _mapValToEnumStrLower;
    mutable Names _mapValToEnumStrUpper;
};

/// An EnumMapper that knows its enum at compile time.
template <class TEnum>
class TypedEnumMapper : public EnumMapper {
public:
    explicit TypedEnumMapper(bool isDuplicateLogError) : EnumMapper(S_EnumType(), isDuplicateLogError) {}

    static const EnumType& S_EnumType() { return TypeOf<TEnum>(); }
    TEnum StartEnum() const { return static_cast<TEnum>(StartValue()); }
    TEnum EndEnum() const { return static_cast<TEnum>(EndValue()); }
    std::optional<TEnum> GetEnumVal(int val) const { return EnumMapper::GetEnumVal<TEnum>(val); }
    std::optional<TEnum> GetEnumVal(std::string_view str) const { return EnumMapper::GetEnumVal<TEnum>(str); }
};
