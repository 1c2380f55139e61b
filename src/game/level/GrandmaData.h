#pragma once

#include <vector>

#include "game/level/IVec2.h"

/// One pedestrian, who walks her path there and back for ever.
struct GrandmaData {
    std::vector<IVec2> PathPoints;  ///< The ends and corners, in walking order. With fewer than two she stays away.

    bool operator==(const GrandmaData&) const = default;
};
