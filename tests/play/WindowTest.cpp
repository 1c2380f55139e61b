#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "game/level/format/LevelFormat.h"
#include "game/level/rules/Solver.h"
#include "play/support/Scenario.h"
#include "play/support/VirtualDisplay.h"
#include "support/Eventually.h"

namespace {

/// The shipped executable in a real window, with a real mouse.
class WindowTest : public Scenario {
protected:
    static constexpr int WIDTH = 360;
    static constexpr int HEIGHT = 640;
    static constexpr int SWIPE_PIXELS = 30;

    struct Swipe {
        int x, y, towardsX, towardsY;
    };

    /// The scripted player tells where the first level's cars stand, and the solver where they go.
    std::vector<Swipe> Rehearse() {
        Launch({"--size", _size});
        Do("ready");
        const Json board = Do("board");
        Close();
        std::filesystem::remove(dataFolder.Path() / "preferences.json");

        LevelFormat::RegisterResolver();
        const std::vector<uint8_t> record = Json::to_msgpack(board["puzzle"]);
        const auto solution =
            Levels::Solve(*LevelFormat::Deserialize<Puzzle>(std::string(record.begin(), record.end())));
        std::vector<Swipe> swipes;
        for (const Levels::Move& move : solution->moves) {
            const Json& place = board["cars"][move.car]["screen"];
            const glm::ivec3 way = OrientationExtensions::Vector(move.direction);
            swipes.push_back({place[0], place[1], way.x * SWIPE_PIXELS, -way.z * SWIPE_PIXELS});
        }
        return swipes;
    }

    const std::string _size = fmt::format("{}x{}", WIDTH, HEIGHT);
};

TEST_F(WindowTest, ALevelIsWonByMouseInAResizedWindowAndKept) {
    const std::vector<Swipe> swipes = Rehearse();
    VirtualDisplay display;
    ChildProcess game({ChildProcess::Sibling("kestrane"), "--data-dir", dataFolder.Path(), "--size", _size});
    display.FindWindow();

    // Half as high again and far too wide: the screen grows, and is centred between two bars.
    constexpr int BAR = 200;
    const auto grown = [](int pixels) { return pixels * 3 / 2; };
    display.Resize(grown(WIDTH) + 2 * BAR, grown(HEIGHT));

    // The test cannot see when the cars are ready, so it keeps trying. A swipe that comes too early does nothing.
    ASSERT_TRUE(Eventually([&] {
        for (const Swipe& swipe : swipes) {
            const int x = BAR + grown(swipe.x);
            display.DragMouse(x, grown(swipe.y), x + swipe.towardsX, grown(swipe.y) + swipe.towardsY);
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        }
        return Preferences().value("puzzleIdx", 0) == 1;
    }));
    display.CloseWindow();
    EXPECT_EQ(game.Finish(), 0);

    Launch();
    Do("ready");
    EXPECT_EQ(Do("board")["level"], 1);
}

}  // namespace
