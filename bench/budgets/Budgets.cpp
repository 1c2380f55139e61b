/*
 * Plays through the launch, the first level, the themes, the largest boss, the city and a long run
 * of levels, and holds what they cost against the budgets below. Launch times separate processes;
 * the other sections share one running game, put a level into it, record its frames and reduce
 * them to a median, a percentile or a worst frame for the table. What a section leaves behind is
 * there for the next one, so the usual theme is put back and the peak of memory covers every
 * section that ran before it.
 */
#include "budgets/Budgets.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "budgets/Table.h"
#include "budgets/TimedGame.h"
#include "drive/Frames.h"
#include "drive/Level.h"
#include "drive/Measures.h"
#include "engine/assets/Archive.h"
#include "game/board/GameController.h"
#include "game/store/PuzzleStore.h"
#include "play/support/ChildProcess.h"
#include "replay/Replay.h"
#include "shell/Managers.h"
#include "shell/player/UserDataManager.h"
#include "support/FinishedCity.h"
#include "support/FullestBossLevel.h"
#include "support/TempFolder.h"

namespace Budgets {
namespace {

namespace fs = std::filesystem;
using Drive::Median;
using Drive::Quantile;

constexpr double LAUNCH_MS = 400;
constexpr double ASSETS_MB = 40;
constexpr double FRAME_MS = 1000.0 / 60;
/// Two frames' time: a frame that takes longer is a stutter that the player sees.
constexpr double WORST_FRAME_MS = 2 * FRAME_MS;
// Counted in floors, the frame time that MeasureFloor returns: on a floor of 4 ms, 2.5 floors
// allow a frame 10 ms.
constexpr double CLASSIC_FLOORS = 2.5;
constexpr double BOSS_FLOORS = 4;
constexpr double BOSS_DRAW_CALLS = 80;
constexpr double BOSS_UPDATE_MS = 0.5;
constexpr double BUILD_MS = 50;
constexpr double PEAK_MB = 200;
/// How much more memory than at the early level still counts as level.
constexpr double MEMORY_GROWTH = 1.05;

constexpr int LAUNCHES = 5;
constexpr int CLASSIC_LEVEL = 100;
constexpr int CLASSIC_CARS_AT_ONCE = 3;
constexpr int BOSS_CARS_AT_ONCE = 10;
constexpr int EARLY_LEVEL = 20;
constexpr int LATE_LEVEL = 300;
constexpr double NEARLY_ALL = 0.95;
constexpr std::string_view THEME_ARCHIVE = "themeskin.skin";

fs::path ArchiveFolder() {
    return Engine::Archive::ShippedRoot() / "AssetBundles";
}

// Starts the game as a child process on a fresh data folder and returns the milliseconds until it
// reports its first frame.
double TimeLaunch(bool isOffscreen) {
    const TempFolder data;
    // The shell fills in $0 and $1 from the arguments after the command, and the quotes keep paths
    // with spaces whole. With exec the game takes the shell's place instead of running under it,
    // and 2>&1 joins its log to the output.
    const std::string command =
        fmt::format("{} exec \"$0\" --data-dir \"$1\" --size {}x{} 2>&1",
                    isOffscreen ? "SDL_VIDEODRIVER=offscreen" : "", BenchScreen::SIZE.x, BenchScreen::SIZE.y);
    // Declared outside the timed call, so that ending the process is not timed, and after the
    // folder, so that the process object goes before the folder does.
    std::optional<ChildProcess> game;
    return Drive::Milliseconds([&] {
        game.emplace(std::vector<std::string>{"sh", "-c", command, ChildProcess::Sibling("kestrane"), data.Path()});
        while (!game->ReadLine().value().ends_with("The first frame is on screen")) {
        }
    });
}

/// Counted from 1, as the player sees it.
Puzzle Classic(int number) {
    PuzzleStore& store = *Managers::PuzzleStore();
    int level = 0;
    // Classic(100) looks for index 99 and steps over every entry that does not match. The number
    // must exist in the store, since only a match ends the loop.
    while (store.GetPuzzleIndex(level) != PuzzleIndex{false, number - 1, level}) {
        ++level;
    }
    return store.LoadPuzzle(level);
}

/// Leaves a level that is over, behind the curtain. The player stays a beginner, whom no ad or challenge holds up.
void GoOnTo(Puzzle next) {
    // This reference turns empty once the old controller is gone, which is what the wait at the
    // end looks for. It has to be taken before PlayNext, while the old level is still the current
    // one.
    const Engine::Ref<GameController> last = GameController::Current();
    last->PlayNext();
    Managers::UserData()->SetCurrentPuzzleIndex(0);
    GameData::Begin(std::move(next));
    GameData::Current()->SetIsNew(false);
    Drive::RunUntil([last] { return !last; }, Drive::USUAL_PATIENCE_SECONDS, "the next level");
}

// Finds the themes by the names of their archives: "themeskin.skin12" gives 12. The current theme
// is put in first, so it is measured even if no archive carries its number.
std::vector<int> ThemeIds() {
    std::vector<int> ids{Managers::UserData()->CurrentThemeSkin()};
    for (const fs::directory_entry& file : fs::directory_iterator(ArchiveFolder())) {
        const std::string name = file.path().filename();
        if (name.starts_with(THEME_ARCHIVE)) ids.push_back(std::stoi(name.substr(THEME_ARCHIVE.size())));
    }
    // The current theme can be in the list twice, and unique drops only equal neighbours, so the
    // sort must come first.
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

double Longest(const Frames& frames, double FrameCost::*figure) {
    return Quantile(Each(frames, figure), 1);
}

// Judges the 95th percentile, so one slow frame in a hundred does not miss the budget and shows
// only as the longest in the remark.
void PrintMoment(std::string_view what, const Frames& frames) {
    const std::vector<double> times = Each(frames, &FrameCost::whole);
    Table::Row(what, Quantile(times, NEARLY_ALL), "ms", FRAME_MS,
               fmt::format("median {:.1f}, longest {:.0f}", Median(times), Quantile(times, 1)));
}

/// For a moment that happens once, where a single slow frame shows. Says how much of that frame was its update.
void PrintWorstFrame(std::string_view what, const Frames& frames) {
    // Needs at least one recorded frame, because the result is dereferenced below.
    const auto worst = std::ranges::max_element(frames, {}, &FrameCost::whole);
    const auto slow = std::ranges::count_if(frames, [](const FrameCost& frame) { return frame.whole > FRAME_MS; });
    Table::Row(fmt::format("{}, worst frame", what), worst->whole, "ms", WORST_FRAME_MS,
               fmt::format("update {:.1f}; {} of {} frames over {:.1f}", worst->update, slow, frames.size(), FRAME_MS));
}

// A median of 12 ms on a floor of 4 ms makes 3 floors: over the classic budget of 2.5, within the
// boss budget of 4.
void PrintInFloors(std::string_view what, const Frames& frames, double floor, double budget) {
    const double time = Median(Each(frames, &FrameCost::whole));
    Table::Row(what, time / floor, "floors", budget,
               fmt::format("{:.1f} ms on a floor of {:.1f}; {} triangles", time, floor,
                           Median(Each(frames, &FrameCost::triangles))));
}

}  // namespace

void Launch(bool isOffscreen) {
    Table::Heading("Launch");
    std::vector<double> times(LAUNCHES);
    // The launches run one after another, each with its own data folder. The median is judged, so
    // a single slow start does not decide the row.
    std::ranges::generate(times, [&] { return TimeLaunch(isOffscreen); });
    Table::Row("to the first frame", Median(times), "ms", LAUNCH_MS, fmt::format("longest {:.0f}", Quantile(times, 1)));

    double bytes = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(Engine::Archive::ShippedRoot())) {
        if (file.is_regular_file()) bytes += static_cast<double>(file.file_size());
    }
    Table::Row("baked assets", bytes / Drive::BYTES_PER_MEGABYTE, "MB", ASSETS_MB);
}

void FirstLevel(TimedGame& game) {
    Table::Heading("Frame times, 95th percentile");
    // These frames and the warm-up stay outside Record, so their cost is in none of the rows.
    Drive::RunFrame();
    game.Draw();
    Game::WarmUp();
    game.Draw();
    const Frames splash = game.Record([] {
        Drive::RunUntil([] { return Managers::IsReady(); }, Drive::USUAL_PATIENCE_SECONDS, "the managers");
        GameData::Begin(Classic(CLASSIC_LEVEL));
        Drive::AwaitPuzzleScene();
    });
    PrintMoment("the splash", splash);
    PrintWorstFrame("the hand-over", splash);
    PrintMoment("the cars jump in", game.Record([&] { game.WaitForCars(); }));
    PrintMoment("at rest", game.Record([&] { game.Do("wait 1"); }));
    const Frames settings = game.Record([&] {
        game.Do("open SettingPanel");
        game.Do("wait 1");
        game.Do("tap BackBtn");
        game.Do("ready");
    });
    PrintMoment("the settings open and close", settings);
    PrintWorstFrame("the settings", settings);
    const Frames shop = game.Record([&] {
        for (const char* button : {"SkinBtn", "ExhaustBtn", "ThemeBtn", "BackBtn"}) {
            game.Do(fmt::format("tap {}", button));
            game.Do("wait 0.7");
        }
    });
    PrintMoment("the shop opens, all three tabs", shop);
    PrintWorstFrame("the shop's first opening", shop);
    const Frames restart = game.Record([&] {
        game.Do("tap RestartBtn");
        game.Do("until LoadScenePanel");
        game.Do("ready");
    });
    PrintMoment("a restart", restart);
    PrintWorstFrame("a restart", restart);
    // No count of moving cars is asked for here, so the frames between swipes are counted too,
    // unlike in Themes.
    PrintMoment("the cars drive", game.Record([&] { game.Solve(CLASSIC_CARS_AT_ONCE); }));
    PrintMoment("fireworks and the win panel", game.Record([&] { game.Do("wait 4"); }));
    // Needs the level to be over, which Solve has seen to: GoOnTo leaves it through PlayNext.
    PrintMoment("the curtain, and the next level", game.Record([&] {
        GoOnTo(Classic(CLASSIC_LEVEL + 1));
        game.WaitForCars();
    }));
}

void Themes(TimedGame& game) {
    Table::Heading(fmt::format("Classic level {}, {} cars moving", CLASSIC_LEVEL, CLASSIC_CARS_AT_ONCE));
    const int usualTheme = Managers::UserData()->CurrentThemeSkin();
    for (const int theme : ThemeIds()) {
        // The floor is measured anew before each theme, so that a machine that slows down during
        // the run weighs on both sides of the ratio.
        const double floor = game.MeasureFloor();
        Managers::UserData()->SetCurrentThemeSkin(theme);
        Managers::UserData()->SetCurrentPuzzleIndex(0);
        Drive::QueueLevel(Classic(CLASSIC_LEVEL));
        game.WaitForCars();
        // Only frames with at least three cars under way are kept; the rest run but are neither
        // drawn nor counted.
        const Frames frames = game.Record([&] { game.Solve(CLASSIC_CARS_AT_ONCE); }, CLASSIC_CARS_AT_ONCE);
        PrintInFloors(fmt::format("theme {}", theme), frames, floor, CLASSIC_FLOORS);
    }
    // The sections that follow play with the theme that the player had.
    Managers::UserData()->SetCurrentThemeSkin(usualTheme);
}

void LargestBoss(TimedGame& game) {
    const Puzzle& boss = FullestBossLevel();
    Table::Heading(fmt::format("Largest boss level, {} cars", boss.Cars.size()));
    const double floor = game.MeasureFloor();
    Drive::QueueLevel(boss);
    const Frames entry = game.Record([&] { game.WaitForCars(); });
    const Frames play = game.Record([&] { game.Solve(BOSS_CARS_AT_ONCE); }, BOSS_CARS_AT_ONCE);
    PrintInFloors(fmt::format("{} cars moving", BOSS_CARS_AT_ONCE), play, floor, BOSS_FLOORS);
    // The limit holds for the entry and the play alike, so the larger of the two maxima is judged.
    const double drawCalls = std::max(Longest(entry, &FrameCost::drawCalls), Longest(play, &FrameCost::drawCalls));
    Table::Row("draw calls, at most", drawCalls, "", BOSS_DRAW_CALLS);
    Table::Row("a frame without drawing", Median(Each(play, &FrameCost::update)), "ms", BOSS_UPDATE_MS);
    // The board is built in one frame and the cars in a later one.
    std::vector<double> updates = Each(entry, &FrameCost::update);
    // The two longest updates come first and stand for those two frames: 22 ms and 15 ms make 37
    // of the 50 allowed. At least two frames must have been recorded.
    std::ranges::sort(updates, std::greater());
    Table::Row("building it", updates[0] + updates[1], "ms", BUILD_MS);
    PrintMoment("the cars jump in, 95th percentile", entry);
    PrintWorstFrame("the cars jump in", entry);
}

void City(TimedGame& game) {
    Table::Heading("The finished city, 95th percentile");
    BuildEverything();
    // The way back and a second visit count towards the peak of memory.
    Drive::LoadLevel(Classic(CLASSIC_LEVEL));
    game.Draw();
    GameController::Current()->OnBuildClick();
    PrintWorstFrame("a first visit, in and out", game.Record([&] {
        for (const char* command : {"wait 3", "tap ExitBtn", "ready"}) {
            game.Do(command);
        }
    }));
    // The first visit ended back in the level, whose controller takes the second click. This visit
    // is measured apart from the first, which alone pays for what is loaded only once.
    const Frames wayIn = game.Record([&] {
        GameController::Current()->OnBuildClick();
        game.Do("wait 4");
    });
    PrintMoment("the way in", wayIn);
    PrintWorstFrame("the way in", wayIn);
    PrintMoment("at rest", game.Record([&] { game.Do("wait 1"); }));
    PrintMoment("panning", game.Record([&] {
        // The second drag goes back along the first.
        game.Do("drag 400 500 140 400");
        game.Do("drag 140 400 400 500");
    }));
}

void Memory(TimedGame& game) {
    Table::Heading("Memory");
    double early = 0;
    Managers::UserData()->SetCurrentPuzzleIndex(0);
    Drive::QueueLevel(Classic(1));
    Drive::RunFrame();
    for (int played = 1; played <= LATE_LEVEL; ++played) {
        // No Record wraps these frames, so the level is drawn by hand: once while under way and
        // once after the win.
        game.Draw();
        Replay::WinCurrentLevel();
        game.Do("wait 2");
        game.Draw();
        if (played == EARLY_LEVEL) early = Drive::ResidentMegabytes();
        // The store counts from 0, so after the first level played this loads the store's second.
        GoOnTo(Managers::PuzzleStore()->LoadPuzzle(played));
    }
    Table::Row(fmt::format("at the {}th level played", EARLY_LEVEL), early, "MB");
    // An early figure of 100 MB allows 105 MB here. Both figures come from the same run, so what
    // earlier sections left in memory is in both.
    Table::Row(fmt::format("at the {}th", LATE_LEVEL), Drive::ResidentMegabytes(), "MB", early * MEMORY_GROWTH);
    Table::Row("peak of this whole run", Drive::PeakResidentMegabytes(), "MB", PEAK_MB);
}

}  // namespace Budgets
