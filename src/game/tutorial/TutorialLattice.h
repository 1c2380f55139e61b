#pragma once

#include <vector>

#include "game/level/CarData.h"

struct Puzzle;

/// The tutorial's rough picture of a level as it began: which whole points in and around the grid are taken.
///
/// A car takes the corners of its cells, one more point than its size each way. So a way that the lattice calls free
/// is free, but not every free way is found.
class TutorialLattice {
public:
    TutorialLattice() = default;
    explicit TutorialLattice(const Puzzle& puzzle);

    void MarkCar(const CarData& car, bool isTaken);
    /// A way out for the car: north before south, west before east. `Unknown` when there is none.
    Orientation GetMoveOritention(const CarData& car) const;

private:
    static constexpr int BORDER = 2;

    bool ContainPlacheholderKey(int x, int y) const;
    size_t IndexOf(int x, int y) const;
    /// Both bounds are included.
    void SetPlacheolder(int xMin, int xMax, int yMin, int yMax, bool value);
    /// Whether any point is taken. The upper bounds are excluded.
    bool IsPlacheholder(int xMin, int xMax, int yMin, int yMax) const;

    int _width = 0;
    int _height = 0;
    std::vector<bool> _placeholderMap;
};
