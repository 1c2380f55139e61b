/*
 * Plays shipped levels in the running game across several forked processes and reports how many
 * were won. The parent loads the levels and maps the shared counters before forking, so every
 * child inherits both. Children claim levels from one counter until none remain, and the parent
 * then waits and compares the wins with the expected total.
 */
#include <atomic>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "drive/Level.h"
#include "replay/Replay.h"

namespace {

/// Lives in memory that all the processes share.
struct Progress {
    // The next index to claim; it ends past the last level, since each worker stops on a claim
    // that is out of range.
    std::atomic<size_t> next = 0;
    std::atomic<size_t> won = 0;
};

void Work(const std::vector<Puzzle>& levels, size_t every, Progress& progress) {
    Engine::Log::SetPrintedLevel(Engine::Log::Level::Error);
    const Drive::Driver driver({});
    Drive::AwaitPuzzleScene();
    // `fetch_add` returns the old value, so no two processes get the same level; with `every` 3
    // the claims run 0, 3, 6.
    for (size_t index = 0; (index = progress.next.fetch_add(every)) < levels.size();) {
        try {
            Replay::PlaySolution(levels[index]);
            ++progress.won;
        } catch (const std::exception& error) {
            const PuzzleIndex& level = levels[index].Index;
            fmt::print(stderr, "{} {}: {}\n", level.IsBoss ? "boss" : "classic", level.Index + 1, error.what());
        }
    }
}

}  // namespace

int main(int argc, char** argv) try {
    unsigned jobs = std::thread::hardware_concurrency();
    size_t every = 1;
    CLI::App app("Plays the solver's solution of every level in the real game.");
    app.add_option("-j,--jobs", jobs, "How many processes play")->check(CLI::PositiveNumber);
    app.add_option("--every", every, "Play only one level in so many")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    const std::vector<Puzzle> levels = Replay::ShippedLevels();
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::bad_alloc();
    Progress& progress = *new (shared) Progress;

    // The game's state is static, so each player needs a process of its own.
    for (unsigned job = 0; job < jobs; ++job) {
        if (fork() != 0) continue;
        Work(levels, every, progress);
        return 0;
    }
    // Exit statuses can be ignored: a child that dies mid-level leaves that win uncounted, so the
    // totals differ.
    while (wait(nullptr) > 0) {
    }

    // Rounds up because index 0 is always played: 10 levels with `every` 3 give 0, 3, 6 and 9, so
    // 4.
    const size_t total = (levels.size() + every - 1) / every;
    fmt::print("Won {} of {} levels\n", progress.won.load(), total);
    return progress.won == total ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "kestrane-replay: {}\n", error.what());
    return 1;
}
