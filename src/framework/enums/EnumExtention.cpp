/*
 * Keeps one mapper for each enum in a process-wide table, keyed by the address of its EnumType,
 * which the run-time and the typed MapEnum both search before they build a new one.
 */
#include "framework/enums/EnumExtention.h"

namespace EnumExtention {
namespace {

/// Made on first use, since static tables may ask for names before main.
auto& Mappers() {
    static std::unordered_map<const EnumType*, std::unique_ptr<EnumMapper>> s_dicEnumTypeToMapper;
    return s_dicEnumTypeToMapper;
}

}  // namespace

const EnumMapper* TryGetEnumStringMapper(const EnumType& enumType) {
    const auto found = Mappers().find(&enumType);
    return found != Mappers().end() ? found->second.get() : nullptr;
}

const EnumMapper& Keep(std::unique_ptr<EnumMapper> mapper) {
    const EnumType* type = &mapper->GetEnumType();
    // If the type is mapped already, the existing mapper stays and the new one is dropped, so
    // references handed out earlier remain valid.
    return *Mappers().try_emplace(type, std::move(mapper)).first->second;
}

// A new mapper keeps a reference to the type, which must therefore live as long as the table, as
// those from TypeOf do.
const EnumMapper& MapEnum(const EnumType& enumType) {
    const EnumMapper* known = TryGetEnumStringMapper(enumType);
    return known != nullptr ? *known : Keep(std::make_unique<EnumMapper>(enumType, /*isDuplicateLogError=*/true));
}

EnumMapper::Name GetEnumString(int val, const EnumType& enumType) {
    EnumMapper::CheckType(enumType);
    return MapEnum(enumType).GetEnumString(val);
}

}  // namespace EnumExtention
