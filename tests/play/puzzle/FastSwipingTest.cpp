/*
 * Drives cars at varying frame times and checks after each step that no car sits where it must
 * not. Each test loads a lot, starts cars, and advances the game through Step, which looks at the
 * cars still off the road and throws at the first fault. Settle then runs on until the cars have
 * come to rest. One test replays a fixed tangle of three cars at six offsets to the physics clock.
 * The other builds its lots and swipes from a generator seeded with the loop index, so the seed in
 * a failure message identifies the lot.
 */
#include <cstdlib>
#include <random>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/scene/Runtime.h"
#include "play/support/LotTest.h"

using enum Orientation;
using Engine::Rect;
using Engine::Vec2;

namespace {

/// Set KESTRANE_SWIPED_LOTS for a longer run.
constexpr int USUAL_LOT_COUNT = 600;
// With the frame times used below, this is under a second of play on the fast display (90 frames
// of at most 9 ms) and at most nine seconds on the stuttering one.
constexpr int FRAMES_OF_SWIPING = 90;
/// In a crash a car dents what it meets by a step or a few. Any deeper, and it is passing through.
constexpr float DEEPEST_IN_FIXED = 0.9F;
constexpr float DEEPEST_IN_CAR = 1.7F;

// Half the size is added because the rectangle is built from its centre, while the cell names the
// lowest corner. Cell {2, 0} with size {2, 3} gets the centre {3, 1.5} and so covers x from 2 to 4
// and y from 0 to 3.
Rect CellsAt(IVec2 cell, IVec2 size = {1, 1}) {
    return Rect::FromCenter(Vec2{cell.X, cell.Y} + Vec2{size.X, size.Y} / 2.0F, {size.X, size.Y});
}

/// How far the first, a car, would have to drive to come clear of the second.
float Penetration(const Rect& car, const Rect& other) {
    if (!car.Overlaps(other)) return 0;
    // On each axis this is the shorter of the two ways out. A car over x 0 to 3 that meets a cell
    // over x 2.5 to 3.5 could back off by 0.5 or drive through by 3.5, so the depth is 0.5.
    const Vec2 depth = glm::min(car.Max() - other.Min(), other.Max() - car.Min());
    // Only the axis of the car's longer side counts, as a car drives along its length. The result
    // therefore depends on which rectangle is passed first.
    return car.width > car.height ? depth.x : depth.y;
}

/// The obstacles, and the walls as the cells that they stand in.
std::vector<Rect> FixedCells(const Puzzle& lot) {
    std::vector<Rect> cells;
    for (const IVec2 cell : lot.Obstacles) {
        cells.push_back(CellsAt(cell));
    }
    // The end of a segment is exclusive: {2, 5} becomes one rectangle over cells 2, 3 and 4.
    const auto add = [&](const std::vector<WallSegment>& walls, bool isRow, int line) {
        for (const auto [start, end] : walls) {
            cells.push_back(isRow ? CellsAt({start, line}, {end - start, 1})
                                  : CellsAt({line, start}, {1, end - start}));
        }
    };
    // Walls stand just outside the lot, so their lines are -1 and the lot's height or width, and a
    // car parked against the edge does not overlap them.
    add(lot.Wall.North, true, lot.Height);
    add(lot.Wall.South, true, -1);
    add(lot.Wall.West, false, -1);
    add(lot.Wall.East, false, lot.Width);
    return cells;
}

class FastSwipingTest : public LotTest {
protected:
    // Both ends are included, and min must not exceed max. The plain remainder, unlike the
    // standard distributions, gives the same numbers for a seed with every standard library.
    int Roll(int min, int max) { return min + static_cast<int>(dice() % (max - min + 1)); }

    Puzzle RandomLot() {
        Puzzle lot{.Width = Roll(5, 12), .Height = Roll(6, 14)};
        std::vector<Rect> taken;
        // Draws one random place and claims it if nothing taken overlaps it. A failed draw is not
        // repeated, so the numbers of tries below are upper limits on the cars and obstacles. The
        // cell is written even on failure, and callers use it only on success.
        const auto takeRoom = [&](IVec2 size, IVec2& cell) {
            // The piece has to fit into the lot, or the range would be empty. One that is 3 wide
            // in a lot 5 wide gets a column from 0 to 2.
            cell = {Roll(0, lot.Width - size.X), Roll(0, lot.Height - size.Y)};
            const Rect cells = CellsAt(cell, size);
            if (std::ranges::any_of(taken, [&](const Rect& other) { return other.Overlaps(cells); })) return false;
            taken.push_back(cells);
            return true;
        };
        for (int tries = Roll(6, 40); tries > 0; --tries) {
            CarData car = Parked(Roll(3, 5), North, {});
            // The cast relies on the four directions having the values 0 to 3. It comes before the
            // footprint is asked for, so that the room is claimed for the final direction.
            car.Orientaion = static_cast<Orientation>(Roll(0, 3));
            if (takeRoom(car.Footprint(), car.Position)) lot.Cars.push_back(car);
        }
        for (int tries = Roll(0, 6); tries > 0; --tries) {
            if (IVec2 cell; takeRoom({1, 1}, cell)) lot.Obstacles.push_back(cell);
        }
        for (auto* side : {&lot.Wall.North, &lot.Wall.South, &lot.Wall.West, &lot.Wall.East}) {
            const int length = side == &lot.Wall.North || side == &lot.Wall.South ? lot.Width : lot.Height;
            const int start = Roll(0, 2);
            // Ends at least one cell after its start and at most at the lot's edge, so no segment
            // is empty.
            side->push_back({start, Roll(start + 1, length)});
        }
        return lot;
    }

    void SwipeAnyCar() {
        const auto& cars = Level().GetCars();
        if (cars.empty()) return;
        CarController& car = *cars[Roll(0, static_cast<int>(cars.size()) - 1)];
        // Adding 0 or 1 to this picks one of the two ways along the car, which needs the opposites
        // of North and East to come right after them in the enum.
        const int firstWay = static_cast<int>(OrientationExtensions::IsVertical(car.Data().Orientaion) ? North : East);
        if (car.IsMovable()) car.StartMove(static_cast<Orientation>(firstWay + Roll(0, 1)));
    }

    /// Null for a car that is where it may be.
    static const char* FaultOf(const CarController& car) {
        const Puzzle& lot = Level().Data->Puzzle;
        const Rect cells = CellsOf(car);
        // The nearest whole cell at which the car lies inside the lot. A corner at -1 is clamped
        // to 0 and so differs, which makes this one comparison catch both a car between cells and
        // one outside.
        const Vec2 onGrid = glm::clamp(glm::round(cells.Min()), Vec2{0}, Vec2{lot.Width, lot.Height} - cells.Size());
        if (car.IsMovable() && cells.Min() != onGrid) return "rests off the grid";

        for (const Rect& fixed : FixedCells(lot)) {
            // A car at rest may not overlap at all, while a moving one may be caught in the middle
            // of a crash.
            if (Penetration(cells, fixed) > (car.IsMovable() ? 0 : DEEPEST_IN_FIXED))
                return "is in a wall or an obstacle";
        }
        for (const auto& other : Level().GetCars()) {
            if (other.Get() == &car || other->IsOnRoad()) continue;
            // Each car is measured along its own length, and the smaller depth counts. If a car
            // lying along x overlaps an upright one by 0.5 in x and 2 in y, the depths are 0.5 and
            // 2, and the first is the dent.
            const float depth = std::min(Penetration(cells, CellsOf(*other)), Penetration(CellsOf(*other), cells));
            if (depth > (car.IsMovable() && other->IsMovable() ? 0 : DEEPEST_IN_CAR)) return "is in another";
        }
        return nullptr;
    }

    static void Step(double seconds) {
        Engine::Runtime::Step(seconds);
        for (const auto& car : Level().GetCars()) {
            const char* fault = car->IsOnRoad() ? nullptr : FaultOf(*car);
            // Throwing ends the play of this lot at once, so the message names the first car found
            // at fault and not what follows from it.
            if (fault != nullptr) throw std::runtime_error(fmt::format("car {} {}", Drive::IdOf(*car), fault));
        }
    }

    static void Settle() {
        for (int frame = 0; !std::ranges::all_of(Level().GetCars(), [](auto car) { return car->IsMovable(); });
             ++frame) {
            // The limit is 30 seconds of game time counted in frames, so a car that never comes to
            // rest ends the test instead of hanging it.
            if (frame > 30 / Drive::FRAME_SECONDS) throw std::runtime_error("a car stays unmovable");
            Step(Drive::FRAME_SECONDS);
        }
    }

    std::mt19937 dice;
};

TEST_F(FastSwipingTest, NoCarBacksOffIntoCellsThatAnotherHasJustTaken) {
    // Five physics steps take six frames.
    for (int phase = 0; phase < 6; ++phase) {
        SCOPED_TRACE(phase);
        Load({.Width = 5,
              .Height = 8,
              .Cars = {Parked(4, North, {3, 4}), Parked(4, North, {2, 0}), Parked(3, East, {0, 6})},
              .Obstacles = {{2, 5}}});
        // Brings the frame count to the wanted place in the cycle of six, so that the swipes meet
        // the physics steps at each possible offset.
        while (Engine::Clock::FrameCount() % 6 != phase)
            Step(Drive::FRAME_SECONDS);
        // Car 0 leaves northwards out of columns 3 and 4. Car 1 follows a frame later and has the
        // obstacle at {2, 5} in its way, and two frames after that car 2 drives east into the rows
        // that car 0 is clearing.
        Car(0).StartMove(North);
        Step(Drive::FRAME_SECONDS);
        Car(1).StartMove(North);
        Step(Drive::FRAME_SECONDS);
        Step(Drive::FRAME_SECONDS);
        Car(2).StartMove(East);
        EXPECT_NO_THROW(Settle());
    }
}

TEST_F(FastSwipingTest, RandomLotsStaySound) {
    const char* wanted = std::getenv("KESTRANE_SWIPED_LOTS");
    const int lotCount = wanted != nullptr ? std::stoi(wanted) : USUAL_LOT_COUNT;
    for (int seed = 0; seed < lotCount; ++seed) {
        dice.seed(seed);
        Load(RandomLot());
        // Fast, usual and stuttering displays.
        const int longestMilliseconds = std::array{9, 17, 17, 100}[seed % 4];
        // Wrapped in a lambda so that a fault ends only this lot, and the loop goes on to the next
        // seed.
        const auto play = [&] {
            for (int frame = 0; frame < FRAMES_OF_SWIPING; ++frame) {
                SwipeAnyCar();
                Step(Roll(7, longestMilliseconds) / 1000.0);
            }
            Settle();
        };
        EXPECT_NO_THROW(play()) << "seed " << seed;
    }
}

}  // namespace
