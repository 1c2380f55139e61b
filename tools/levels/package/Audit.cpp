/*
 * Solves the levels of a package again and gathers what is wrong with them, along with a table of
 * how they grow harder. An Auditor serves for one audit: it first turns both lists of puzzles into
 * solved levels, and goes on to the opening, the later levels, the bosses and the curve only if
 * that found no fault. Checks report through Expect and carry on, so one run can name several
 * faults.
 */
#include "levels/package/Audit.h"

#include <algorithm>
#include <functional>
#include <span>
#include <unordered_set>

#include <fmt/core.h>

#include "game/level/rules/LevelRules.h"
#include "levels/design/BossLevels.h"
#include "levels/design/ClassicLevels.h"
#include "levels/design/Tutorial.h"
#include "levels/package/Fingerprint.h"

namespace Levels {
namespace {

using Stretch = std::span<const Level>;

// The number of the last level in each stretch, counted from 1; levels beyond the last end form
// one more stretch. The ends have to rise, or a stretch would come out empty.
constexpr std::array CLASSIC_STRETCH_ENDS{TUTORIAL_LEVELS, 12, OPENING_LEVELS, 104, 304, 1004, 2004, 4004};
constexpr std::array BOSS_STRETCH_ENDS{10, 50, 200, 500};
/// Fewer levels than this say too little about a share or a mean.
constexpr size_t MIN_SAMPLE = 200;
// From this many classic levels on, the last ones are expected to have reached full size.
constexpr size_t FULLY_GROWN = 6000;

// A figure that answers yes or no counts as 1 or 0, so its mean is a share: 50 of 200 levels give
// 0.25. The levels must not be empty, as the sum is divided by their number.
template <class Figure>
double Mean(Stretch levels, Figure figure) {
    double sum = 0;
    for (const Level& level : levels) {
        sum += static_cast<double>(std::invoke(figure, level));
    }
    return sum / static_cast<double>(levels.size());
}

bool NeedsShunt(const Level& level) {
    return level.solution.shunts > 0;
}

bool HasWalkers(const Level& level) {
    return !level.lot.walkers.empty();
}

bool HasObstacles(const Level& level) {
    return level.lot.fixed.Touches(level.lot.Bounds());
}

bool HasWalls(const Level& level) {
    return level.lot.ToPuzzle().Wall != WallData{};
}

constexpr const char* CURVE_HEADING =
    "levels             size   cars  range  cover  free  depth  shunted  shunts  walkers  grade\n";

std::string CurveRow(const std::string& name, Stretch levels) {
    const auto cars = [](const Level& level) { return std::ssize(level.lot.cars); };
    const auto [fewest, most] = std::ranges::minmax_element(levels, {}, cars);
    return fmt::format("{:<17} {:>5} {:6.1f} {:>6} {:5.0f}% {:4.0f}% {:6.1f} {:7.0f}% {:7.2f} {:7.0f}% {:6.1f}\n", name,
                       fmt::format("{:.0f}x{:.0f}", Mean(levels, [](const Level& level) { return level.lot.width; }),
                                   Mean(levels, [](const Level& level) { return level.lot.height; })),
                       Mean(levels, cars), fmt::format("{}-{}", cars(*fewest), cars(*most)),
                       Mean(levels, [](const Level& level) { return level.lot.CoverPercent(); }),
                       Mean(levels, [&](const Level& level) { return 100 * level.lot.FreeCars() / cars(level); }),
                       Mean(levels, [](const Level& level) { return level.solution.depth; }),
                       100 * Mean(levels, NeedsShunt),
                       Mean(levels, [](const Level& level) { return level.solution.shunts; }),
                       100 * Mean(levels, HasWalkers), Mean(levels, &Level::Grade));
}

class Auditor {
public:
    AuditReport Run(const Package& package) {
        const std::vector<Level> classic = SolveAll("classic", package.classic);
        const std::vector<Level> boss = SolveAll("boss", package.boss);
        Expect(!package.classic.empty() && !package.boss.empty(), "a list of levels is empty");
        // SolveAll leaves out a broken level, which would shift the numbers of those after it, so
        // the checks that go by position wait until both lists are complete. The curve stays empty
        // in that case.
        if (!_report.faults.empty()) return _report;

        CheckOpening(classic);
        CheckLaterLevels(classic);
        for (size_t i = 0; i < boss.size(); ++i) {
            Expect(IsBossSized(boss[i].lot) && boss[i].IsTight(), fmt::format("boss {} is no boss lot", i + 1));
        }
        _report.curve = CURVE_HEADING;
        TraceCurve("classic", classic, CLASSIC_STRETCH_ENDS);
        TraceCurve("boss", boss, BOSS_STRETCH_ENDS);
        return _report;
    }

private:
    bool Expect(bool holds, const std::string& fault) {
        if (!holds) _report.faults.push_back(fault);
        return holds;
    }

    std::vector<Level> SolveAll(const char* kind, const std::vector<Puzzle>& puzzles) {
        std::vector<Level> levels;
        for (size_t i = 0; i < puzzles.size(); ++i) {
            const std::string name = fmt::format("{} {}", kind, i + 1);
            Solution solution;
            const auto fault = FindBrokenRule(puzzles[i], &solution);
            if (!Expect(!fault, name + " breaks a rule: " + fault.value_or(""))) continue;
            Lot lot = Lot::From(puzzles[i]);
            // Both lists share the set, so a boss lot that repeats a classic one is a fault as
            // well. A repeated level is still kept, as it can be measured.
            Expect(_seen.insert(Fingerprint(lot)).second, name + " repeats an earlier level");
            levels.push_back({std::move(lot), std::move(solution)});
        }
        return levels;
    }

    void CheckOpening(Stretch classic) {
        for (size_t i = 0; i < std::min<size_t>(TUTORIAL_LEVELS, classic.size()); ++i) {
            const Lot& lot = classic[i].lot;
            // Levels 1, 2 and 3 must have 2, 3 and 4 cars.
            Expect(lot.cars.size() == i + 2 && SuitsTutorialHand(lot), fmt::format("classic {} is no lesson", i + 1));
        }
        const auto appearsBy = [&](size_t level, bool (*has)(const Level&), const char* what) {
            // A package that ends before the given level is let off.
            Expect(classic.size() < level || std::ranges::any_of(classic.first(level), has),
                   fmt::format("no {} by level {}", what, level));
        };
        appearsBy(4, HasWalls, "walls");
        appearsBy(6, HasObstacles, "obstacles");
        appearsBy(12, HasWalkers, "pedestrian");
    }

    void CheckLaterLevels(Stretch classic) {
        for (size_t i = OPENING_LEVELS; i < classic.size(); ++i) {
            Expect(IsFullPuzzle(classic[i]), fmt::format("classic {} is too empty, too loose or too uniform", i + 1));
        }
        // Shares are judged only with at least 200 levels after the opening. Growth is judged only
        // from 6000 classic levels on, where at least 100 of the last 200 must have the largest
        // lot.
        if (classic.size() < OPENING_LEVELS + MIN_SAMPLE) return;
        const auto isFullSize = [](const Level& level) { return level.lot.Bounds() == LARGEST_CLASSIC_LOT; };
        Expect(classic.size() < FULLY_GROWN || Mean(classic.last(MIN_SAMPLE), isFullSize) >= 0.5,
               "the last classic lots have not grown to full size");
        const Stretch later = classic.subspan(OPENING_LEVELS);
        const double walkers = Mean(later, HasWalkers);
        Expect(Mean(later, NeedsShunt) >= 1.0 / 3, "fewer than a third of the later levels need a shunt");
        Expect(walkers >= 0.2 && walkers <= 0.3, "not about a quarter of the later levels have pedestrians");
    }

    void TraceCurve(const char* kind, Stretch levels, std::span<const int> ends) {
        double lastGrade = 0;
        for (size_t first = 0, i = 0; first < levels.size(); ++i) {
            // The end is cut to the length of the list: 120 bosses give the stretches 1-10, 11-50
            // and 51-120.
            const size_t end = i < ends.size() ? std::min<size_t>(ends[i], levels.size()) : levels.size();
            const Stretch stretch = levels.subspan(first, end - first);
            const std::string name = fmt::format("{} {}-{}", kind, first + 1, end);
            const double grade = Mean(stretch, &Level::Grade);
            // A stretch of fewer than 200 levels may be easier than the one before, but still sets
            // the mark for the next: bosses 51-200 are only 150 and pass, while 201-500 need a
            // higher mean grade than theirs.
            Expect(grade > lastGrade || stretch.size() < MIN_SAMPLE, name + " are no harder than the levels before");
            _report.curve += CurveRow(name, stretch);
            lastGrade = grade;
            first = end;
        }
    }

    AuditReport _report;
    std::unordered_set<std::string> _seen;
};

}  // namespace

AuditReport Audit(const Package& package) {
    return Auditor().Run(package);
}

}  // namespace Levels
