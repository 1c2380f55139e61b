/*
 * Starts the game's managers, with extra ones that are slow, throw or finish at once, and checks
 * when the game counts as ready. The extra managers report the status held in SlowManager's field,
 * which a test can change from outside. Progress is read from the log, cut down by Milestones to
 * the lines about readiness.
 */
#include "support/ShellTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class SlowManager : public Component, public IGameManager {
public:
    ManagerStatus status() const override { return reported; }
    // Stays at Initializing until a test sets reported itself.
    void Startup() override { reported = ManagerStatus::Initializing; }

    ManagerStatus reported = ManagerStatus::Shutdown;
};

class ThrowingManager : public SlowManager {
public:
    void Startup() override { throw std::runtime_error("out of order"); }
};

class PromptManager : public SlowManager {
public:
    void Startup() override { reported = ManagerStatus::Started; }
};

class ManagersTest : public ShellTest {
protected:
    std::vector<std::string> Milestones() const {
        std::vector<std::string> lines = log.Lines();
        std::erase_if(lines, [](std::string_view line) {
            return !line.starts_with("Progress") && !line.starts_with("All") && !line.starts_with("Force");
        });
        return lines;
    }
};

TEST_F(ManagersTest, PromptManagersAreReadyTwoFramesAfterTheirStart) {
    LaunchManagers();
    RunFrames(1);
    EXPECT_FALSE(Managers::IsReady());
    RunFrames(1);
    EXPECT_TRUE(Managers::IsReady());
    // Runs past the five-second limit, so that a forced ready after the regular one would show in
    // the log.
    RunSeconds(6);
    EXPECT_THAT(Milestones(), ElementsAre("Progress: 4/4", "All managers started up"));
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(ManagersTest, AThrowingManagerStopsNeitherTheNextNorTheGame) {
    LaunchManagers<ThrowingManager, PromptManager>();
    // The thrower never reports Started, so 5 of 6 is as far as it gets, and readiness is forced
    // between 4.9 and 5.1 seconds.
    RunSeconds(4.9);
    EXPECT_FALSE(Managers::IsReady());
    RunSeconds(0.2);
    EXPECT_TRUE(Managers::IsReady());
    EXPECT_THAT(Milestones(), ElementsAre("Progress: 5/6", "Force Ready"));
    EXPECT_THAT(log.Errors(), ElementsAre("out of order"));
}

TEST_F(ManagersTest, CountingGoesOnAfterAForcedReady) {
    LaunchManagers<SlowManager>();
    RunSeconds(6);
    Scene::FindComponent<SlowManager>()->reported = ManagerStatus::Started;
    // The late manager still completes the count, from 4/5 to 5/5, after the game has been let
    // through.
    RunFrames(2);
    EXPECT_THAT(Milestones(), ElementsAre("Progress: 4/5", "Force Ready", "Progress: 5/5", "All managers started up"));
}

}  // namespace
