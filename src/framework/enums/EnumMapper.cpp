/*
 * Builds tables from value to name and from name to value out of an enum's member list, and
 * answers lookups from them. Recased names are worked out when first asked for and cached, so even
 * const calls may write to the mapper. The views returned point into strings that these tables
 * own.
 */
#include "framework/enums/EnumMapper.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

EnumMapper::EnumMapper(const EnumType& enumType, bool isDuplicateLogError) : _enumType(enumType) {
    CheckType(enumType);
    if (enumType.members.empty()) return;
    // Members are sorted by value read as unsigned: for -1, 0 and 5 the start is 0 and the end is
    // -1.
    _start = enumType.members.front();
    _end = enumType.members.back();

    _mapValToEnumStr.reserve(enumType.members.size());
    for (const auto& [name, value] : enumType.members) {
        // A new value gets an empty string here, so text already present reveals a duplicate. With
        // A = 1 and B = 1, the value 1 gives B, while both names still give 1.
        std::string& mapped = _mapValToEnumStr[value];
        if (!mapped.empty() && isDuplicateLogError) {
            Engine::Log::Error("{} has duplicate values {}({}), {} will replace previous {}",
                               Engine::TypeName(*enumType.id), name, value, name, mapped);
        }
        mapped = name;
        _mapEnumStrToVal.emplace(name, value);
    }
}

void EnumMapper::CheckType(const EnumType& enumType) {
    if (!enumType.isEnum) throw std::invalid_argument("type is not enum");
    // Values are handled as int throughout, so an enum over any other type is refused, even an
    // unsigned one of the same size.
    if (!enumType.isInt32) throw std::invalid_argument("type size mismatch");
}

EnumMapper::Name EnumMapper::GetEnumString(int val) const {
    const auto found = _mapValToEnumStr.find(val);
    return found != _mapValToEnumStr.end() ? Name(found->second) : std::nullopt;
}

std::optional<int> EnumMapper::GetEnumInt(std::string_view str) const {
    const auto found = _mapEnumStrToVal.find(str);
    return found != _mapEnumStrToVal.end() ? std::optional(found->second) : std::nullopt;
}

EnumMapper::Name EnumMapper::GetEnumStringToLower(int val) const {
    return GetRecased(val, _mapValToEnumStrLower, [](int letter) { return std::tolower(letter); });
}

EnumMapper::Name EnumMapper::GetEnumStringToUpper(int val) const {
    return GetRecased(val, _mapValToEnumStrUpper, [](int letter) { return std::toupper(letter); });
}

EnumMapper::Name EnumMapper::GetRecased(int val, Names& cache, int (*recase)(int)) const {
    if (const auto cached = cache.find(val); cached != cache.end()) return cached->second;
    const Name name = GetEnumString(val);
    if (!name) return std::nullopt;
    // The entry is added after the name is known to exist; an empty one for an unknown value would
    // later be returned as a name. Adding entries to an unordered_map does not move its strings,
    // so earlier views stay valid.
    std::string& recased = cache[val];
    // The letters are read as unsigned because tolower and toupper are undefined for negative
    // characters other than EOF.
    for (const unsigned char letter : *name) {
        recased += static_cast<char>(recase(letter));
    }
    return recased;
}

std::optional<bool> EnumMapper::IsConsecutive() const {
    if (_enumType.members.empty()) return std::nullopt;
    // In 64 bits, adding one to the largest int cannot overflow. Equal neighbours count as a gap
    // too.
    const auto isGap = [](int64_t before, int64_t after) { return after != before + 1; };
    return std::ranges::adjacent_find(_enumType.members, isGap, &EnumType::Member::value) == _enumType.members.end();
}
