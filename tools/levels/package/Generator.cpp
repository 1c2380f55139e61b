#include "levels/package/Generator.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <span>
#include <thread>
#include <unordered_set>

#include "levels/design/BossLevels.h"
#include "levels/design/ClassicLevels.h"
#include "levels/package/Fingerprint.h"

namespace Levels {
namespace {

constexpr int MAX_REMAKES = 1'000;

/// The ranks by grade of the levels between two bosses: a rest after the boss, a peak, a breather, a run-up.
constexpr std::array<int, Package::BOSS_INTERVAL> BEAT{0, 2, 4, 1, 3};

/// One of a package's two lists.
struct Series {
    Level (*make)(int index, Dice& dice);
    uint64_t salt;
    int firstDealt;  ///< The levels before it keep their places.
    int beatsPerDeal;
};

constexpr Series CLASSIC{.make = MakeClassicLevel, .salt = 1, .firstDealt = OPENING_LEVELS, .beatsPerDeal = 5};
// One beat holds one boss of each pattern.
constexpr Series BOSS{.make = MakeBossLevel, .salt = 2, .firstDealt = 5, .beatsPerDeal = 1};

template <class Work>
void InParallel(int count, int threads, const Work& work) {
    if (threads <= 0) threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::atomic<int> next = 0;
    std::vector<std::future<void>> workers;
    workers.reserve(threads);
    for (int i = 0; i < threads; ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (int index = next++; index < count; index = next++) {
                work(index);
            }
        }));
    }
    for (auto& worker : workers) {
        worker.get();
    }
}

/// Sorts neighbours by grade and deals them out, so that each beat has the same shape and is harder than the last.
void Deal(std::span<Level> levels) {
    std::vector<Level> sorted(levels.begin(), levels.end());
    std::ranges::stable_sort(sorted, {}, &Level::Grade);
    const size_t beats = levels.size() / BEAT.size();
    for (size_t i = 0; i < beats * BEAT.size(); ++i) {
        levels[i] = std::move(sorted[BEAT[i % BEAT.size()] * beats + i / BEAT.size()]);
    }
    for (size_t i = beats * BEAT.size(); i < levels.size(); ++i) {
        levels[i] = std::move(sorted[i]);
    }
}

std::vector<Puzzle> MakeSeries(const Series& series, int count, const Order& order) {
    // Every level has dice of its own, so it does not matter which thread makes it, or when.
    const auto make = [&](int index, int remake) {
        Dice dice{order.seed, series.salt, static_cast<uint64_t>(index), static_cast<uint64_t>(remake)};
        return series.make(index, dice);
    };
    std::vector<Level> levels(count);
    InParallel(count, order.threads, [&](int index) { levels[index] = make(index, 0); });

    std::unordered_set<std::string> seen;
    for (int index = 0; index < count; ++index) {
        for (int remake = 1; !seen.insert(Fingerprint(levels[index].lot)).second; ++remake) {
            if (remake > MAX_REMAKES) throw std::runtime_error("ran out of different levels; ask for fewer");
            levels[index] = make(index, remake);
        }
    }

    const int deal = series.beatsPerDeal * static_cast<int>(BEAT.size());
    for (int first = series.firstDealt; first < count; first += deal) {
        Deal(std::span(levels).subspan(first, std::min(deal, count - first)));
    }
    std::vector<Puzzle> puzzles;
    std::ranges::transform(levels, std::back_inserter(puzzles),
                           [](const Level& level) { return level.lot.ToPuzzle(); });
    return puzzles;
}

}  // namespace

Package Generate(const Order& order) {
    return {MakeSeries(CLASSIC, order.classicLevels, order), MakeSeries(BOSS, order.bossLevels, order)};
}

}  // namespace Levels
