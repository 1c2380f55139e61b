#include "levels/design/Gridlock.h"

#include <algorithm>

namespace Levels {
namespace {

constexpr int RING_TRIES = 60;
constexpr int TANGLE_TRIES = 200;
constexpr int MAX_CARS = 9;
/// Between the lanes of a ring's opposite sides.
constexpr int MIN_RING_SPAN = 3;
constexpr int MAX_RING_SPAN = 7;

/// Parks the car with a wall across the lane behind it.
bool ParkOneWay(Lot& lot, const Car& car) {
    if (!lot.Bounds().Contains(car.Cells()) || lot.Reserved().Touches(car.Cells())) return false;
    lot.cars.push_back(car);
    lot.fixed.Add(lot.Border(car.axis, Opposite(car.facing), car.lane, Car::WIDTH));
    return true;
}

/// A car whose tail reaches into the crossing lane.
Car TailAcross(Axis axis, int lane, Way facing, int crossingLane, Dice& dice) {
    const int length = dice.Between(Car::MIN_LENGTH, Car::MAX_LENGTH);
    const int tail = crossingLane + dice.Between(0, 2) - (facing == Way::Up ? 1 : 0);
    return {axis, lane, facing == Way::Up ? tail : tail - length + 1, length, facing};
}

bool ParkRing(Lot& lot, Dice& dice) {
    // The four lanes, by the axis along which they are counted; going round either way is as good.
    const Axis first = dice.Pick(AXES);
    const Axis second = Across(first);
    const auto throwLanes = [&](Axis across) {
        const int last = lot.Size(across) - Car::WIDTH;
        const int span = dice.Between(MIN_RING_SPAN, std::min(MAX_RING_SPAN, last));
        const int low = dice.Between(0, last - span);
        return std::pair(low, low + span);
    };
    const auto [firstLow, firstHigh] = throwLanes(second);
    const auto [secondLow, secondHigh] = throwLanes(first);
    return ParkOneWay(lot, TailAcross(first, firstLow, Way::Up, secondLow, dice)) &&
           ParkOneWay(lot, TailAcross(second, secondHigh, Way::Up, firstLow, dice)) &&
           ParkOneWay(lot, TailAcross(first, firstHigh, Way::Down, secondHigh, dice)) &&
           ParkOneWay(lot, TailAcross(second, secondLow, Way::Down, firstHigh, dice));
}

/// A car somewhere in the way of one of the solution's moves.
Car InTheWay(const Solution& solution, Dice& dice) {
    const Area swept = dice.Pick(solution.moves).swept;
    Car car{.axis = dice.Pick(AXES), .length = dice.Between(Car::MIN_LENGTH, Car::MAX_LENGTH)};
    car.facing = dice.Pick(WAYS);
    car.lane = dice.Between(swept.Start(Across(car.axis)) - 1, swept.End(Across(car.axis)) - 1);
    car.start = dice.Between(swept.Start(car.axis) - car.length + 1, swept.End(car.axis) - 1);
    return car;
}

void Tangle(Draft& draft, int shunts, Dice& dice) {
    for (int i = 0; i < TANGLE_TRIES && draft.Solved().shunts < shunts; ++i) {
        if (std::ssize(draft.Current().cars) >= MAX_CARS) return;
        Lot lot = draft.Current();
        if (!ParkOneWay(lot, InTheWay(draft.Solved(), dice)) || lot.FreeCars() > 0) continue;
        draft.Try(std::move(lot), 1);
    }
}

}  // namespace

std::optional<Draft> MakeGridlock(const Lot& empty, int shunts, Dice& dice) {
    for (int i = 0; i < RING_TRIES; ++i) {
        Lot lot = empty;
        if (!ParkRing(lot, dice)) continue;
        auto draft = Draft::Start(std::move(lot), 1);
        if (!draft) continue;
        Tangle(*draft, shunts, dice);
        if (draft->Solved().shunts == shunts) return draft;
    }
    return std::nullopt;
}

}  // namespace Levels
