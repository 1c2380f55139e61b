#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

/// What is known of an enum at run time. DESCRIBE_ENUM supplies it, and `TypeOf<T>()` reads it.
struct EnumType {
    struct Member {
        std::string name;
        int32_t value = 0;
    };

    template <class T>
    static EnumType Describe(std::string_view names = {}, std::initializer_list<T> values = {}) {
        EnumType type{.id = &typeid(T), .isEnum = std::is_enum_v<T>};
        if constexpr (std::is_enum_v<T>) {
            type.isInt32 = std::is_same_v<std::underlying_type_t<T>, int32_t>;
            for (const T value : values) {
                type.members.push_back({.value = static_cast<int32_t>(value)});
            }
            type.NameAndSortMembers(names);
        }
        return type;
    }

    const std::type_info* id = nullptr;
    bool isEnum = false;
    bool isInt32 = false;
    /// Ascending by value read as unsigned, so negative values come last.
    std::vector<Member> members;

private:
    void NameAndSortMembers(std::string_view names);
};

template <class T>
const EnumType& TypeOf() {
    static_assert(!std::is_enum_v<T>, "list this enum's members with DESCRIBE_ENUM");
    static const EnumType TYPE = EnumType::Describe<T>();
    return TYPE;
}

/// Lists an enum's members, so that they can be turned into names and back. It goes after the enum, outside any
/// namespace: `DESCRIBE_ENUM(Season, Spring, Summer, Autumn, Winter)`.
#define DESCRIBE_ENUM(Enum, ...)                                                            \
    template <>                                                                             \
    inline const EnumType& TypeOf<Enum>() {                                                 \
        using enum Enum;                                                                    \
        static const EnumType TYPE = EnumType::Describe<Enum>(#__VA_ARGS__, {__VA_ARGS__}); \
        return TYPE;                                                                        \
    }
