/*
 * Formats a cell as text, such as (3,2) for column 3, row 2.
 */
#include "game/level/IVec2.h"

#include <fmt/core.h>

std::string IVec2::ToString() const {
    return fmt::format("({},{})", X, Y);
}
