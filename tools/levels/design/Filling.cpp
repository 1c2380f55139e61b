/*
 * Fills a lot with cars in two ways. DriveIn asks an Attendant for the best scored place that a
 * car can reach from the edge, adds the car to the lot and notes it in the Attendant's grids, and
 * goes on to shorter cars when a length no longer fits. FillGaps takes random free places instead,
 * reachable or not, so there the solver has to pass each car through Draft::Try.
 */
#include "levels/design/Filling.h"

#include <algorithm>
#include <limits>

namespace Levels {
namespace {

// What makes a place a good one to park in.
constexpr int PER_TOUCHING_CELL = 3;
constexpr int PER_CELL_DRIVEN = 2;
constexpr int PER_CAR_BLOCKED = 5;
constexpr int PER_CAR_OF_IMBALANCE = 2;
constexpr int PER_SLIVER_CELL = -3;
// The most that chance adds to a score, as much as two touching cells, so that near equals take
// turns.
constexpr int WHIM = 6;

constexpr int MAX_GAP_TRIES = 24;

/// Finds the best place for the next car to drive in to.
class Attendant {
public:
    // _solid is copied from _reserved, so it has to stay declared after it. The lot is held by
    // reference, and cars added to it later show up in Survey.
    explicit Attendant(const Lot& lot) : _lot(lot), _taken(lot.Taken()), _reserved(lot.Reserved()), _solid(_reserved) {
        for (const Axis axis : AXES) {
            for (const Way way : WAYS) {
                _solid.Add(lot.Border(axis, way, 0, lot.Size(Across(axis))));
            }
        }
    }

    std::optional<Car> BestPlace(int length, Dice& dice) {
        Survey();
        _best.reset();
        // Scores can be negative, so starting from 0 would turn down places that fit.
        _bestScore = std::numeric_limits<int>::min();
        for (const Axis axis : AXES) {
            for (int lane = 0; lane + Car::WIDTH <= _lot.Size(Across(axis)); ++lane) {
                for (const Way way : WAYS) {
                    WeighLane({axis, lane, 0, length, way}, dice);
                }
            }
        }
        return _best;
    }

    // Has to follow each car added to the lot, or the next one could be given the same cells.
    void Note(const Car& parked) {
        for (Grid* grid : {&_taken, &_reserved, &_solid}) {
            grid->Add(parked.Cells());
        }
    }

private:
    void Survey() {
        _waysOut.clear();
        _surplusAlongX = 0;
        for (const Car& car : _lot.cars) {
            _surplusAlongX += car.axis == Axis::X ? 1 : -1;
            for (const Way way : WAYS) {
                const Area wayOut = _lot.WayOut(car, way);
                // Keeps the ways out that are still open. One that is blocked already, or has no
                // cells because the car stands at the edge, earns nothing for a new car.
                if (wayOut.Cells() > 0 && !car.Room(_taken, way)) _waysOut.push_back(wayOut);
            }
        }
    }

    /// Every place that the car reaches by reversing in from the edge that it faces.
    void WeighLane(Car car, Dice& dice) {
        const int last = _lot.Size(car.axis) - car.length;
        const uint64_t taken = car.LaneIn(_taken);
        const uint64_t reserved = car.LaneIn(_reserved);
        for (int driven = 0; driven <= last; ++driven) {
            // In a lane of 10, a car of 3 that faces up starts at 7 and backs down to 0; one that
            // faces down goes from 0 to 7.
            car.start = car.facing == Way::Up ? last - driven : driven;
            // Whatever stands between the car and its edge also blocks the places further in, so
            // the lane is done. Reserved cells can be driven over but not parked on, so they just
            // skip a place.
            if (car.Room(taken, car.facing)) return;
            if ((reserved & Grid::Bits(car.start, car.length)) != 0) continue;
            const int score = Score(car) + dice.Between(0, WHIM);
            if (score <= _bestScore) continue;
            _bestScore = score;
            _best = car;
        }
    }

    int Score(const Car& car) const {
        const Area cells = car.Cells();
        int score = 0;
        for (const Axis axis : AXES) {
            const uint64_t span = Grid::Bits(cells.Start(axis), cells.Size(axis));
            score += ScoreSide(axis, span, cells.Start(Across(axis)) - 1, -1);
            score += ScoreSide(axis, span, cells.End(Across(axis)), 1);
        }
        // What is parked far from an opening first leaves the cells near it for later cars.
        const int driven = _lot.WayOut(car, car.facing).Size(car.axis);
        const int fromSide = std::min(car.lane, _lot.Size(Across(car.axis)) - Car::WIDTH - car.lane);
        const int fromEnd = std::min(car.start, _lot.Size(car.axis) - car.End());
        // With 2 cells to the nearer side, 3 to the nearer end and a way out of 7, this gives 2 *
        // (2 + 3) = 10.
        score += PER_CELL_DRIVEN * (std::min(fromSide, fromEnd) + driven / 2);
        score += PER_CAR_OF_IMBALANCE * (car.axis == Axis::X ? -_surplusAlongX : _surplusAlongX);
        for (const Area& wayOut : _waysOut) {
            if (wayOut.Overlaps(cells)) score += PER_CAR_BLOCKED;
        }
        return score;
    }

    /// A gap of one cell beside a car is lost, as no car is that narrow.
    int ScoreSide(Axis axis, uint64_t span, int line, int outwards) const {
        // A side flush with the edge scores nothing. The border in _solid counts through the line
        // beyond: 4 empty cells between a car's side and the edge cost 12.
        if (line < 0 || line >= _lot.Size(Across(axis))) return 0;
        const uint64_t touching = _solid.Line(axis, line) & span;
        const uint64_t slivers = _solid.Line(axis, line + outwards) & span & ~touching;
        return PER_TOUCHING_CELL * std::popcount(touching) + PER_SLIVER_CELL * std::popcount(slivers);
    }

    const Lot& _lot;
    Grid _taken;
    Grid _reserved;
    Grid _solid;  ///< What is reserved, and all of the border.
    std::vector<Area> _waysOut;
    int _surplusAlongX = 0;
    std::optional<Car> _best;
    int _bestScore = 0;
};

std::vector<Car> PlacesInGaps(const Lot& lot) {
    const Grid reserved = lot.Reserved();
    std::vector<Car> places;
    for (const Axis axis : AXES) {
        for (int lane = 0; lane + Car::WIDTH <= lot.Size(Across(axis)); ++lane) {
            for (Car car{axis, lane}; car.End() <= lot.Size(axis); ++car.start) {
                if (!reserved.Touches(car.Cells())) places.push_back(car);
            }
        }
    }
    return places;
}

}  // namespace

void DriveIn(Lot& lot, int coverPercent, Dice& dice) {
    static constexpr std::array LENGTHS{3, 3, 3, 4, 4, 4, 5};
    Attendant attendant(lot);
    int longest = Car::MAX_LENGTH;
    while (longest >= Car::MIN_LENGTH && lot.CoverPercent() < coverPercent) {
        const int length = std::min(longest, dice.Pick(LENGTHS));
        if (const auto car = attendant.BestPlace(length, dice)) {
            lot.cars.push_back(*car);
            attendant.Note(*car);
        } else {
            // Where this length found no place, a longer one would not either, and added cars only
            // take room away. So each round adds a car or lowers the limit, and the loop ends.
            longest = length - 1;
        }
    }
}

void FillGaps(Draft& draft, int coverPercent, Dice& dice) {
    std::vector<Car> places = PlacesInGaps(draft.Current());
    dice.Shuffle(places);
    for (int i = 0; i < MAX_GAP_TRIES && !places.empty() && draft.Current().CoverPercent() < coverPercent; ++i) {
        const Car car = places.back();
        places.pop_back();
        Lot lot = draft.Current();
        lot.cars.push_back(car);
        if (!draft.Try(std::move(lot))) continue;
        // The list is made once, so places that the new car covers have to be taken out here.
        std::erase_if(places, [&](const Car& place) { return place.Cells().Overlaps(car.Cells()); });
    }
}

}  // namespace Levels
