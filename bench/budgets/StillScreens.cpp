#include <ctime>

#include <fmt/core.h>

#include "budgets/Budgets.h"
#include "budgets/Table.h"
#include "budgets/TimedGame.h"
#include "drive/Frames.h"
#include "drive/Level.h"
#include "engine/scene/Scene.h"
#include "game/board/GameController.h"
#include "game/pedestrian/GrandmaController.h"
#include "game/store/PuzzleStore.h"
#include "shell/Managers.h"
#include "support/FinishedCity.h"

namespace Budgets {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;
constexpr double STILL_SHARE = 10;
constexpr double WALKING_SHARE = 35;
/// Half of the 30 ms a frame that the city at rest once took: it redraws its moving scenery every frame.
constexpr double CITY_FRAME_MS = 15;
constexpr int STILL_LEVEL = 32;
constexpr int WALKING_LEVEL = 33;
constexpr double SETTLING_SECONDS = 2;
constexpr int MEASURED_FRAMES = 180;
constexpr double PERCENT = 100;

/// Milliseconds of work on all threads of the process.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    constexpr double MS_PER_SECOND = 1000;
    constexpr double NS_PER_MS = 1e6;
    return static_cast<double>(now.tv_sec) * MS_PER_SECOND + static_cast<double>(now.tv_nsec) / NS_PER_MS;
}

/// The share of a core that the frames take, each updated, drawn and presented as the window loop does, which sleeps
/// out the rest of the beat.
void PrintShare(TimedGame& game, std::string_view what, double budget) {
    // The settling frames are drawn too, so that the first picture of the screen, which is drawn in full, is not
    // counted as what the still screen costs.
    bool isMeasuring = false;
    double cpu = 0;
    Drive::WrapFrames([&](void (*step)()) {
        const double start = CpuMilliseconds();
        step();
        game.Draw();
        if (isMeasuring) cpu += CpuMilliseconds() - start;
    });
    Drive::RunSeconds(SETTLING_SECONDS);
    isMeasuring = true;
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        Drive::RunFrame();
    }
    Drive::WrapFrames({});
    const double perFrame = cpu / MEASURED_FRAMES;
    Table::Row(what, perFrame / FRAME_MS * PERCENT, "% core", budget, fmt::format("{:.2f} ms a frame", perFrame));
}

/// By the index under which the player data keeps it.
void Play(TimedGame& game, int level) {
    Drive::LoadLevel(Managers::PuzzleStore()->LoadPuzzle(level));
    game.WaitForCars();
}

}  // namespace

void StillScreens(TimedGame& game) {
    Table::Heading("Still screens, CPU share of a core");
    Play(game, STILL_LEVEL);
    PrintShare(game, fmt::format("level {}, nothing moves", STILL_LEVEL), STILL_SHARE);
    Play(game, WALKING_LEVEL);
    if (Engine::Scene::Top().GetAllInChildren<GrandmaController>().empty()) {
        throw std::runtime_error(fmt::format("level {} has no pedestrian", WALKING_LEVEL));
    }
    PrintShare(game, fmt::format("level {}, a pedestrian walks", WALKING_LEVEL), WALKING_SHARE);
    BuildEverything();
    GameController::Current()->OnBuildClick();
    game.Do("wait 4");
    PrintShare(game, "the finished city at rest", CITY_FRAME_MS / FRAME_MS * PERCENT);
    game.Do("tap ExitBtn");
    game.Do("ready");
}

}  // namespace Budgets
