/*
 * Tests whether a comma-separated list names a number: "5, 10x,20" matches 5 and 20, but the x
 * spoils its item.
 */
#include "game/board/RateInterval.h"

#include <sstream>
#include <string>

bool RateInterval::Contains(std::string_view list, int levelNumber) {
    std::istringstream items{std::string(list)};
    for (std::string item; std::getline(items, item, ',');) {
        std::istringstream text(item);
        int number = 0;
        char rest = 0;
        if (text >> number && !(text >> rest) && number == levelNumber) return true;
    }
    return false;
}
