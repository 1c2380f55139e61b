/*
 * Keeps a taken-or-free flag for each whole point of the level and a margin of 2 around it, and
 * finds a straight way out by scanning the strip in front of and behind a car. The constructor
 * marks cars, walls and obstacles; after that, MarkCar updates the map as cars leave. The flags do
 * not count how many things take a point, so clearing a car also clears what a neighbour shares
 * with it.
 */
#include "game/tutorial/TutorialLattice.h"

#include "game/level/Puzzle.h"

TutorialLattice::TutorialLattice(const Puzzle& puzzle) : _width(puzzle.Width), _height(puzzle.Height) {
    // The last index plus one: a 6 by 6 level has points -2 to 8 each way, which makes 10 * 11 +
    // 10 + 1 = 121.
    _placeholderMap.resize(IndexOf(_width + BORDER, _height + BORDER) + 1);
    for (const CarData& car : puzzle.Cars) {
        MarkCar(car, true);
    }

    // A wall's end is excluded: one from 2 to 4 takes points 2 and 3.
    const auto markRow = [this](const std::vector<WallSegment>& walls, int y) {
        for (const WallSegment& wall : walls) {
            SetPlacheolder(wall.Start, wall.End - 1, y, y, true);
        }
    };
    const auto markColumn = [this](const std::vector<WallSegment>& walls, int x) {
        for (const WallSegment& wall : walls) {
            SetPlacheolder(x, x, wall.Start, wall.End - 1, true);
        }
    };
    // Cars reach from point 0 to the height or width, so the walls stand one point further out and
    // share none with them.
    markRow(puzzle.Wall.North, _height + 1);
    markRow(puzzle.Wall.South, -1);
    markColumn(puzzle.Wall.West, -1);
    markColumn(puzzle.Wall.East, _width + 1);

    for (const IVec2 cell : puzzle.Obstacles) {
        SetPlacheolder(cell.X, cell.X, cell.Y, cell.Y, true);
    }
}

void TutorialLattice::MarkCar(const CarData& car, bool isTaken) {
    const auto [x, y] = car.Position;
    const IVec2 size = car.Footprint();
    SetPlacheolder(x, x + size.X, y, y + size.Y, isTaken);
}

Orientation TutorialLattice::GetMoveOritention(const CarData& car) const {
    const auto [x, y] = car.Position;
    // Just past the car's own points, which would block it otherwise. A vertical car at (2, 1)
    // with a 1 by 2 footprint, in a level 6 high, scans x 2 to 3 and y 4 to 7 for north, and 7 is
    // the row of the north wall.
    const int xEnd = x + car.Footprint().X + 1;
    const int yEnd = y + car.Footprint().Y + 1;
    if (OrientationExtensions::IsVertical(car.Orientaion)) {
        if (!IsPlacheholder(x, xEnd, yEnd, _height + BORDER)) return Orientation::North;
        if (!IsPlacheholder(x, xEnd, -1, y)) return Orientation::South;
    } else {
        if (!IsPlacheholder(-BORDER, x, y, yEnd)) return Orientation::West;
        if (!IsPlacheholder(xEnd, _width + BORDER, y, yEnd)) return Orientation::East;
    }
    return Orientation::Unknown;
}

bool TutorialLattice::ContainPlacheholderKey(int x, int y) const {
    return x >= -BORDER && x <= _width + BORDER && y >= -BORDER && y <= _height + BORDER;
}

size_t TutorialLattice::IndexOf(int x, int y) const {
    return (x + BORDER) * (_height + 2 * BORDER + 1) + y + BORDER;
}

void TutorialLattice::SetPlacheolder(int xMin, int xMax, int yMin, int yMax, bool value) {
    for (int x = xMin; x <= xMax; ++x) {
        for (int y = yMin; y <= yMax; ++y) {
            // Without the test a point outside would land in another column: in a 6 by 6 level,
            // (0, 9) and (1, -2) both give index 33.
            if (ContainPlacheholderKey(x, y)) _placeholderMap[IndexOf(x, y)] = value;
        }
    }
}

bool TutorialLattice::IsPlacheholder(int xMin, int xMax, int yMin, int yMax) const {
    for (int x = xMin; x < xMax; ++x) {
        for (int y = yMin; y < yMax; ++y) {
            if (ContainPlacheholderKey(x, y) && _placeholderMap[IndexOf(x, y)]) return true;
        }
    }
    return false;
}
