#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/level/CarData.h"
#include "game/level/GrandmaData.h"
#include "game/level/PuzzleIndex.h"
#include "game/level/WallData.h"

/// One level: a grid of cells with all that stands on and around it. A list that its file lacks is empty.
struct Puzzle {
    PuzzleIndex Index;         ///< Not in the file: the store sets it.
    uint32_t DataVersion = 0;  ///< Of the package it came from; the store sets it too.
    int Width = 0;
    int Height = 0;
    std::vector<CarData> Cars;  ///< In the order in which they jump in.
    WallData Wall;
    std::vector<IVec2> Obstacles;
    std::vector<GrandmaData> Grandmas;

    /// The level's title in the player's language. Defined with the store, out of reach of the level tools.
    std::string GetDisplayName() const;
    std::string ToString() const;
    bool operator==(const Puzzle&) const = default;
};
