#include "levels/design/ClassicLevels.h"

#include <algorithm>
#include <stdexcept>

#include "levels/design/Fencing.h"
#include "levels/design/Filling.h"
#include "levels/design/Footpaths.h"
#include "levels/design/Gridlock.h"
#include "levels/design/Tutorial.h"

namespace Levels {
namespace {

constexpr int MAX_ATTEMPTS = 20'000;
constexpr int FULL = 85;
/// Of the cars that drive in; the others face the wall and leave in reverse.
constexpr int FACING_OUT_PERCENT = 70;

struct Recipe {
    int width = 0;
    int height = 0;
    int cover = FULL;  ///< In percent: parking stops there.
    int walls = 0;     ///< In percent of the way round.
    int obstacles = 0;
    int walkers = 0;
    int shunts = 0;
};

// Each new thing comes alone, on a lot that is smaller than the one before.
// clang-format off
constexpr std::array<Recipe, OPENING_LEVELS - TUTORIAL_LEVELS> OPENING{{
    {6, 8, 70, 45},       {7, 8, 75, 45},         {7, 9, 65, 35, 2},      {7, 9, FULL, 50},    {8, 10, 70, 45, 2},
    {8, 11, FULL, 50},    {7, 9, 62, 40, 0, 1},   {9, 11, 75, 50, 2},     {9, 12, FULL, 50},   {9, 11, 70, 45, 0, 1},
    {10, 12, FULL, 50, 3}, {7, 8, 40, 0, 0, 0, 1}, {9, 12, FULL, 55, 1},  {8, 10, 60, 40, 0, 0, 1},
    {10, 12, FULL, 50, 2, 1}, {10, 13, FULL, 55, 2}, {9, 10, FULL, 45},   {9, 11, FULL, 50, 0, 0, 1},
    {10, 13, FULL, 55, 3}, {9, 12, FULL, 50, 0, 1}, {10, 12, FULL, 55, 1, 0, 1}, {9, 11, FULL, 50, 2},
    {10, 13, FULL, 55, 0, 1}, {10, 12, FULL, 55, 2, 0, 1}, {9, 12, FULL, 55, 1}, {11, 13, FULL, 55, 0, 0, 1},
}};
// clang-format on
/// From here on the opening's levels are full puzzles too.
constexpr int FIRST_FULL_PUZZLE = 19;

int ThrowShunts(int index, Dice& dice) {
    if (!dice.Chance(Ramp(index, {{OPENING_LEVELS, 48}, {6000, 62}}))) return 0;
    if (!dice.Chance(Ramp(index, {{OPENING_LEVELS, 5}, {200, 30}, {1500, 50}, {6000, 70}}))) return 1;
    return dice.Chance(Ramp(index, {{100, 0}, {1000, 15}, {6000, 35}})) ? 3 : 2;
}

Recipe ThrowRecipe(int index, Dice& dice) {
    // In tenths of a cell. Most players see only the first few hundred levels, so most of the growth is there.
    const int height = Ramp(index, {{OPENING_LEVELS, 130}, {100, 147}, {300, 160}, {1500, 172}, {6000, 190}});
    Recipe recipe;
    recipe.height = std::min(LARGEST_CLASSIC_LOT.height, (height + dice.Between(-15, 15)) / 10);
    recipe.width = std::min(LARGEST_CLASSIC_LOT.width, (recipe.height * 8 + dice.Between(-5, 10)) / 10);
    recipe.cover = dice.Between(FULL - 7, FULL);
    recipe.walls = dice.Between(40, Ramp(index, {{OPENING_LEVELS, 60}, {1500, 70}}));
    recipe.obstacles = dice.Chance(55) ? dice.Between(1, 4) : 0;
    if (index % 4 == 0) recipe.walkers = dice.Chance(Ramp(index, {{50, 0}, {300, 30}})) ? 2 : 1;
    recipe.shunts = ThrowShunts(index, dice);
    return recipe;
}

/// A wall along part of one side, which gives a lot without a gridlock something to be built against.
void AddBackWall(Lot& lot, Dice& dice) {
    const Axis axis = dice.Pick(AXES);
    const Way way = dice.Pick(WAYS);
    const int side = lot.Size(Across(axis));
    const int length = dice.Between(side / 2, side);
    lot.fixed.Add(lot.Border(axis, way, dice.Chance(50) ? 0 : side - length, length));
}

std::optional<Lot> MakeCore(const Recipe& recipe, Dice& dice) {
    Lot lot{.width = recipe.width, .height = recipe.height};
    for (int i = 0; i < recipe.walkers; ++i) {
        if (!LayFootpath(lot, dice)) return std::nullopt;
    }
    if (recipe.shunts == 0) {
        AddBackWall(lot, dice);
        return lot;
    }
    const auto gridlock = MakeGridlock(lot, recipe.shunts, dice);
    return gridlock ? std::optional(gridlock->Current()) : std::nullopt;
}

/// Turns some cars round, so that a bonnet gives nothing away, and has them jump in from north to south.
Lot Dressed(Lot lot, Dice& dice) {
    for (Car& car : lot.cars) {
        if (!dice.Chance(FACING_OUT_PERCENT)) car.facing = Opposite(car.facing);
    }
    std::ranges::sort(lot.cars, {}, [](const Car& car) { return std::pair(-car.Cells().End(Axis::Y), car.Cells().x); });
    return lot;
}

std::optional<Level> Attempt(const Recipe& recipe, const Lot& core, Dice& dice) {
    Lot lot = core;
    DriveIn(lot, recipe.cover, dice);
    auto draft = Draft::Start(std::move(lot), recipe.shunts);
    if (!draft) return std::nullopt;
    FillGaps(*draft, recipe.cover, dice);
    if (draft->Current().CoverPercent() < std::min(recipe.cover, MIN_COVER_PERCENT)) return std::nullopt;
    AddObstacles(*draft, recipe.obstacles, Symmetry::None, dice);
    AddWalls(*draft, recipe.walls, Symmetry::None, dice);

    const Lot& result = draft->Current();
    if (recipe.obstacles > 0 && !result.fixed.Touches(result.Bounds())) return std::nullopt;
    if (!draft->Try(Dressed(result, dice)) || !WalkersMatter(*draft)) return std::nullopt;
    return Level{draft->Current(), draft->Solved()};
}

bool IsGoodOpener(const Level& level) {
    return level.lot.FreeCars() * 2 <= std::ssize(level.lot.cars) && level.solution.depth >= 3;
}

}  // namespace

bool IsFullPuzzle(const Level& level) {
    const auto& cars = level.lot.cars;
    for (int length = Car::MIN_LENGTH; length <= Car::MAX_LENGTH; ++length) {
        if (std::ranges::count(cars, length, &Car::length) == 0) return false;
    }
    for (const Axis axis : AXES) {
        if (std::ranges::count(cars, axis, &Car::axis) == 0) return false;
    }
    return level.lot.CoverPercent() >= MIN_COVER_PERCENT && level.IsTight();
}

Level MakeClassicLevel(int index, Dice& dice) {
    // A gridlock is dearer to find than cars are to park round it.
    constexpr int ATTEMPTS_PER_CORE = 3;
    if (index < TUTORIAL_LEVELS) return MakeTutorialLevel(index);
    const Recipe recipe = index < OPENING_LEVELS ? OPENING[index - TUTORIAL_LEVELS] : ThrowRecipe(index, dice);
    const auto isGood = index < FIRST_FULL_PUZZLE ? IsGoodOpener : IsFullPuzzle;
    std::optional<Lot> core;
    for (int i = 0; i < MAX_ATTEMPTS; ++i) {
        if (!core || i % ATTEMPTS_PER_CORE == 0) core = MakeCore(recipe, dice);
        if (!core) continue;
        if (auto level = Attempt(recipe, *core, dice); level && isGood(*level)) return std::move(*level);
    }
    throw std::runtime_error("found no lot for classic level " + std::to_string(index + 1));
}

}  // namespace Levels
