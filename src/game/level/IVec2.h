#pragma once

#include <string>

/// A cell of a level's grid: the column from the west edge and the row from the south edge, both from 0.
struct IVec2 {
    int X = 0;
    int Y = 0;

    std::string ToString() const;
    bool operator==(const IVec2&) const = default;
};
