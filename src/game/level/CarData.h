#pragma once

#include <string>

#include "game/level/CarType.h"
#include "game/level/IVec2.h"
#include "game/level/Orientation.h"

/// One car of a level, as it is parked at the start.
struct CarData {
    CarType Type = CarType::Car2_3;
    Orientation Orientaion = Orientation::North;  ///< Where its front faces.
    IVec2 Position;                               ///< The south-west cell of its footprint.

    /// The columns and rows that it covers.
    IVec2 Footprint() const;
    std::string ToString() const;
    bool operator==(const CarData&) const = default;
};
