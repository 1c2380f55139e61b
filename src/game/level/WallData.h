#pragma once

#include <vector>

/// A run of wall pieces just outside the grid: columns on the north and south sides, rows on the west and east.
struct WallSegment {
    int Start = 0;
    int End = 0;  ///< One past the last piece.

    bool operator==(const WallSegment&) const = default;
};

/// The walls round a level's grid.
struct WallData {
    std::vector<WallSegment> North;
    std::vector<WallSegment> South;
    std::vector<WallSegment> West;
    std::vector<WallSegment> East;

    bool operator==(const WallData&) const = default;
};
