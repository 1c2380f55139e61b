/*
 * Makes boss levels by trial: an attempt throws a size, draws the pattern whose turn it is, starts
 * a Draft from it and then adds walls, obstacles and walkers. MakeBossLevel repeats this until a
 * level is tight. The throws share one Dice, so adding or moving a throw changes what a seed
 * yields from there on.
 */
#include "levels/design/BossLevels.h"

#include <algorithm>
#include <stdexcept>

#include "levels/design/BossPatterns.h"
#include "levels/design/Fencing.h"
#include "levels/design/Footpaths.h"

namespace Levels {
namespace {

constexpr int MAX_ATTEMPTS = 5'000;
constexpr IVec2 SMALLEST{16, 20};
constexpr IVec2 LARGEST{24, 30};
constexpr int MIN_CARS = 30;
constexpr int MAX_CARS = 90;
constexpr int MIN_COVER = 60;
constexpr int FIRST_WITH_SHUNT = 5;
constexpr int FOOTPATH_TRIES = 12;

// The index picks by its remainder, so level index 7 gets entry 2, the spiral. Reordering these
// gives existing indices other figures.
constexpr std::array PATTERNS{BossPatterns::Rings, BossPatterns::Quilt, BossPatterns::Spiral, BossPatterns::Parquet,
                              BossPatterns::Emblem};

/// An even size between the two, further on as the levels go by.
int ThrowSide(int index, int smallest, int largest, Dice& dice) {
    const int growth = Ramp(index, {{0, 0}, {15, 20}, {100, 50}, {400, 75}, {1000, 100}});
    const int percent = std::clamp(growth + dice.Between(-20, 20), 0, 100);
    // Rounding in steps of two keeps the side even. From 16 to 24 at 60 percent: 8 / 2 * 60 + 50
    // is 290, which makes 2 steps, so the side is 20.
    return smallest + ((largest - smallest) / 2 * percent + 50) / 100 * 2;
}

// Works on copies and replaces the draft only once the footpath is laid, the changed lot is
// accepted and its walkers matter. If no try succeeds the draft stays as it was, and the caller is
// not told.
void AddWalker(Draft& draft, Dice& dice) {
    for (int i = 0; i < FOOTPATH_TRIES; ++i) {
        Lot lot = draft.Current();
        Draft changed = draft;
        if (!LayFootpath(lot, dice) || !changed.Try(std::move(lot)) || !WalkersMatter(changed)) continue;
        draft = std::move(changed);
        return;
    }
}

std::optional<Level> Attempt(int index, Dice& dice) {
    const int width = ThrowSide(index, SMALLEST.X, LARGEST.X, dice);
    const int height = ThrowSide(index, SMALLEST.Y, LARGEST.Y, dice);
    const Pattern pattern = PATTERNS[index % PATTERNS.size()](width, height, dice);
    // Looks only at the drawn lot, so an unfit one is dropped before a draft is started. A quilt
    // may come out up to two cells short, which can take it below the smallest size.
    if (!IsBossSized(pattern.Drawn()) || pattern.Drawn().CoverPercent() < MIN_COVER) return std::nullopt;

    auto draft = Draft::Start(pattern.Drawn(), index < FIRST_WITH_SHUNT ? 0 : 1);
    if (!draft) return std::nullopt;
    // A fence with both mirrors would close every lane at both ends, and even a spiral looks better in a regular one.
    const Symmetry symmetry = pattern.GetSymmetry();
    const Symmetry fence = symmetry == Symmetry::LeftRight ? symmetry : Symmetry::HalfTurn;
    AddWalls(*draft, dice.Between(35, 55), fence, dice);
    if (symmetry != Symmetry::None && dice.Chance(50)) AddObstacles(*draft, dice.Between(1, 2), symmetry, dice);
    // The first two levels get no walker. After that 35 percent try for one and 40 percent of
    // those for another, so 14 percent try for two.
    if (index > 1 && dice.Chance(35)) {
        AddWalker(*draft, dice);
        if (dice.Chance(40)) AddWalker(*draft, dice);
    }
    return Level{draft->Current(), draft->Solved()};
}

}  // namespace

bool IsBossSized(const Lot& lot) {
    return lot.width >= SMALLEST.X && lot.width <= LARGEST.X && lot.height >= SMALLEST.Y && lot.height <= LARGEST.Y &&
           std::ssize(lot.cars) >= MIN_CARS && std::ssize(lot.cars) <= MAX_CARS;
}

// A failed attempt leaves the dice further on, so the next one throws another lot, though of the
// same pattern, which depends on the index alone.
Level MakeBossLevel(int index, Dice& dice) {
    for (int i = 0; i < MAX_ATTEMPTS; ++i) {
        if (auto level = Attempt(index, dice); level && level->IsTight()) return std::move(*level);
    }
    throw std::runtime_error("found no lot for boss level " + std::to_string(index + 1));
}

}  // namespace Levels
