/*
 * Cuts the macro's argument text into names and gives them to the members in listed order, which
 * is why sorting has to come last.
 */
#include "framework/enums/EnumType.h"

#include <algorithm>

void EnumType::NameAndSortMembers(std::string_view names) {
    constexpr std::string_view SEPARATORS = ", ";
    size_t end = 0;
    for (Member& member : members) {
        const size_t start = names.find_first_not_of(SEPARATORS, end);
        end = names.find_first_of(SEPARATORS, start);
        member.name = names.substr(start, end - start);
    }
    // A stable sort keeps duplicates in listed order, on which EnumMapper relies to let the later
    // name count.
    std::ranges::stable_sort(members, {}, [](const Member& member) { return static_cast<uint32_t>(member.value); });
}
