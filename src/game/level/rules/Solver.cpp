/*
 * Clears a lot by driving out every car that can leave, round after round, and shunting one only
 * when the rest are stuck. `Solve` does the drive-outs first; if cars remain, `FindShunts`
 * searches copies of the board for the shortest list of shunts that clears it. The search records
 * no moves. `Solve` then replays that list on its own board, with the same drive-outs after each
 * shunt, and this time writes the solution.
 */
#include "game/level/rules/Solver.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_set>

namespace Levels {
namespace {

// `car` is the index in the lot's list, which stays valid while other cars leave.
struct Shunt {
    int car = 0;
    Way way = Way::Up;
};

/// A lot in the course of being cleared. It writes what is done into a solution, if it is given one.
class Board {
public:
    // The lot is kept by pointer and must outlive the board. Copies share it and own only what
    // changes: the taken cells and the parked cars.
    explicit Board(const Lot& lot) : _lot(&lot), _taken(lot.Taken()) {
        _parked.reserve(lot.cars.size());
        for (size_t id = 0; id < lot.cars.size(); ++id) {
            _parked.push_back({static_cast<int16_t>(id), static_cast<int16_t>(lot.cars[id].start)});
        }
    }

    bool IsClear() const { return _parked.empty(); }
    /// Equal for equal positions.
    std::string Key() const { return {reinterpret_cast<const char*>(_parked.data()), _parked.size() * sizeof(Parked)}; }

    // Each round that moves a car adds one to the depth; the last, empty round ends the loop
    // uncounted.
    void DriveOutAll(Solution* record = nullptr) {
        while (DriveOutRound(record)) {
            if (record != nullptr) ++record->depth;
        }
    }

    /// Only for a board on which no car can leave.
    std::vector<Shunt> Shunts() const {
        std::vector<Shunt> shunts;
        for (const Parked parked : _parked) {
            for (const Way way : WAYS) {
                // A car with room 0 already touches what stops it, so shunting it would change
                // nothing.
                if (CarOf(parked).Room(_taken, way) > 0) shunts.push_back({parked.id, way});
            }
        }
        return shunts;
    }

    void Apply(Shunt shunt, Solution* record = nullptr) {
        // The car must still be parked, and must have something to stop it that way, or there is
        // no room to read.
        Parked& parked = *std::ranges::find(_parked, shunt.car, &Parked::id);
        const Car before = CarOf(parked);
        const int room = before.Room(_taken, shunt.way).value();
        parked.start = static_cast<int16_t>(before.start + (shunt.way == Way::Up ? room : -room));
        const Area rest = CarOf(parked).Cells();
        // Removed before added, because a short shunt overlaps its old place: a car moved by one
        // cell would otherwise lose the cells common to both.
        _taken.Remove(before.Cells());
        _taken.Add(rest);
        if (record == nullptr) return;
        // The car is part of a cell further on before the hit is noticed and it backs off.
        const Area swept = Swept(before, shunt.way, room + 1);
        record->moves.push_back({shunt.car, ToOrientation(before.axis, shunt.way), rest, swept});
        ++record->shunts;
    }

private:
    // `Key` compares these as raw bytes. That works because two fields of the same size leave no
    // padding, and because `_parked` stays in order of `id` as cars are erased from it.
    struct Parked {
        int16_t id;
        int16_t start;
    };

    Car CarOf(Parked parked) const {
        Car car = _lot->cars[parked.id];
        car.start = parked.start;
        return car;
    }

    // Clamped to the lot, so a distance that is too long just reaches the edge. On an axis of 10,
    // a car on cells 4 and 5 going down by 5 sweeps cells 0 to 5.
    Area Swept(const Car& car, Way way, int distance) const {
        const int first = way == Way::Up ? car.start : std::max(0, car.start - distance);
        const int end = way == Way::Up ? std::min(_lot->Size(car.axis), car.End() + distance) : car.End();
        return Area::Along(car.axis, first, end - first, car.lane, Car::WIDTH);
    }

    // Prefers the nearer edge, and up on a tie: on an axis of 10, a car on cells 4 and 5 has 4
    // cells on either side. If that way is blocked it takes the other untested, so the car must be
    // one that can leave.
    Move DriveOut(Parked parked) const {
        const Car car = CarOf(parked);
        const Way nearer = _lot->Size(car.axis) - car.End() <= car.start ? Way::Up : Way::Down;
        const Way way = car.Room(_taken, nearer) ? Opposite(nearer) : nearer;
        return {parked.id, ToOrientation(car.axis, way), std::nullopt, Swept(car, way, Grid::MAX_SIDE)};
    }

    // Cars that leave keep their cells until the whole round is judged and recorded. A car that
    // they block thus waits for the next round, and the depth does not hang on the order of the
    // list.
    bool DriveOutRound(Solution* record) {
        _leaving.clear();
        std::erase_if(_parked, [&](Parked parked) {
            if (!CarOf(parked).CanLeave(_taken)) return false;
            _leaving.push_back(parked);
            return true;
        });
        if (record != nullptr) {
            for (const Parked parked : _leaving) {
                record->moves.push_back(DriveOut(parked));
            }
        }
        for (const Parked parked : _leaving) {
            _taken.Remove(CarOf(parked).Cells());
        }
        return !_leaving.empty();
    }

    const Lot* _lot;
    Grid _taken;
    std::vector<Parked> _parked;
    std::vector<Parked> _leaving;  ///< Kept between rounds only for its memory.
};

/// Breadth first over the positions in which no car can leave.
std::optional<std::vector<Shunt>> FindShunts(const Board& stalled, SearchLimits limits) {
    struct Node {
        Board board;
        std::vector<Shunt> shunts;
    };
    std::deque<Node> open{{stalled, {}}};
    // The start counts as seen, so shunts that lead back to it are dropped.
    std::unordered_set<std::string> seen{stalled.Key()};
    Board next = stalled;
    for (; !open.empty() && std::ssize(open.front().shunts) < limits.shunts; open.pop_front()) {
        // Stays valid while nodes are added, since `push_back` on a deque moves no elements; the
        // node is popped only after the inner loop.
        const Node& node = open.front();
        for (const Shunt shunt : node.board.Shunts()) {
            next = node.board;
            next.Apply(shunt);
            next.DriveOutAll();
            if (!seen.insert(next.Key()).second) continue;
            std::vector<Shunt> shunts = node.shunts;
            shunts.push_back(shunt);
            // Shorter lists are tried first, so the first that clears the board has the fewest
            // shunts. This is asked before the limit on positions, so a win at the very last
            // position still counts.
            if (next.IsClear()) return shunts;
            if (std::ssize(seen) > limits.positions) return std::nullopt;
            // A list at the limit could not be extended: with 16 allowed, lists of up to 15 are
            // queued.
            if (std::ssize(shunts) < limits.shunts) open.push_back({next, std::move(shunts)});
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Solution> Solve(const Lot& lot, SearchLimits limits) {
    Solution solution;
    solution.moves.reserve(lot.cars.size());
    Board board(lot);
    board.DriveOutAll(&solution);
    if (board.IsClear()) return solution;
    if (limits.shunts == 0) return std::nullopt;

    const auto shunts = FindShunts(board, limits);
    if (!shunts) return std::nullopt;
    // Meets the same positions as the search did, so the board ends up clear.
    for (const Shunt shunt : *shunts) {
        board.Apply(shunt, &solution);
        board.DriveOutAll(&solution);
    }
    return solution;
}

// Throws for a puzzle that `Lot::From` refuses, and searches within the default limits.
std::optional<Solution> Solve(const Puzzle& puzzle) {
    return Solve(Lot::From(puzzle));
}

}  // namespace Levels
