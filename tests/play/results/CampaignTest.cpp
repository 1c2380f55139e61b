/*
 * Plays long stretches of the game through its own buttons and compares the saved progress, the
 * coins and the logged events at the end. One test goes from an empty save to past the second
 * boss, with failures, a revive, rewards and a skip on the way. The other starts just below the
 * largest index and checks that the counters stay at their limit. Levels are won by the tutorial's
 * hand or by the solver's moves, and each step waits for the next level to load.
 */
#include <limits>

#include "drive/Fingers.h"
#include "game/level/rules/Solver.h"
#include "game/pedestrian/GrandmaController.h"
#include "play/results/ResultTest.h"
#include "play/support/Hand.h"
#include "replay/Replay.h"

namespace {

class CampaignTest : public ResultTest {
protected:
    static void WinByTheHand() {
        Await(Drive::TakesSwipes);
        while (Level().NumOfCarsInPark() > 0) {
            Hand::Copy();
        }
    }

    void GoOnBy(const std::string& button) {
        Press(button);
        AwaitReload();
    }

    // Each level on the way has to end with the plain continue button. The callers therefore stop
    // short of the levels that end otherwise, or in which something else is to be tried.
    void WinUpTo(int index) {
        while (Player().CurrentPuzzleIndex() < index) {
            Replay::WinCurrentLevel();
            GoOnBy("ContinueBtn");
        }
    }

    static bool IsPedestrianIn(const Levels::Area& cells) {
        const Engine::Vec3 offset =
            Engine::Scene::FindComponent<GrandmaController>()->Object().Position() - Level().GetMetrics()->LeftBottom();
        // Cutting off the fraction gives her cell, counted from the lot's lower left corner: an
        // offset of 2.5 lies in cell 2. The scene's z is the lot's y.
        return cells.Contains({static_cast<int>(offset.x), static_cast<int>(offset.z), 1, 1});
    }

    /// Follows the solution, but holds each move back until the pedestrian is in its way, if she ever is.
    static void HitThePedestrian() {
        constexpr int FRAMES_OF_HER_ROUND = 900;
        Await(Drive::TakesSwipes);
        // Throws if the level has no solution.
        const Levels::Solution solution = Levels::Solve(Level().Data->Puzzle).value();
        for (const Levels::Move& move : solution.moves) {
            for (int frame = 0; frame < FRAMES_OF_HER_ROUND && !IsPedestrianIn(move.swept); ++frame) {
                Drive::RunFrame();
            }
            Drive::SwipeCar(Car(move.car), move.direction);
            Drive::RunSeconds(1);
            // Without this the remaining moves would be played on a level that has already failed.
            if (Level().IsGameOver()) return;
        }
    }
};

TEST_F(CampaignTest, AFreshInstallPlaysThroughTheFirstTwoBosses) {
    Start(Json::object());
    WinByTheHand();
    Script({"until WinPanel", "wait 1.5"});
    EXPECT_THAT(TextOf("BoxImg/Assistant"), testing::HasSubstr("gift box"));
    EXPECT_FALSE(IsShown("SmileImg"));
    Drive::Tap(Hand::Fingertip(*Engine::Scene::Find("ButtonParent")->Child("DoneHand")));
    AwaitReload();
    for (int level = 1; level < 3; ++level) {
        WinByTheHand();
        GoOnBy("ContinueBtn");
    }

    WinUpTo(4);
    Replay::WinCurrentLevel();
    GoOnBy("ClaimBtn");
    WinUpTo(9);

    HitThePedestrian();
    GoOnBy("ReplayBtn");
    HitThePedestrian();
    Press("ReviveBtn");
    Do("ready");
    EXPECT_EQ(TextOf("CoinHud"), "10");
    GoOnBy("RestartBtn");
    // Both failures, the one revive, and the two replays by ReplayBtn and RestartBtn are carried
    // over the reloads.
    EXPECT_EQ(std::tuple(Level().Data->FailCount, Level().Data->ReviveCount, Level().Data->ReplayCount),
              std::tuple(2, 1, 2));

    WinUpTo(19);
    // A boss level has no cars until its challenge is accepted.
    EXPECT_TRUE(Level().GetCars().empty());
    Press("ChallengeBossPanel/SafeArea/ContinueBtn");
    Replay::WinCurrentLevel();
    Press("RewardBtn");
    WatchVideoFor(VIDEO_SECONDS);
    AwaitReload();

    WinUpTo(25);
    Do("wait 1");
    GoOnBy("SkipBtn");
    Do("ready");

    EXPECT_EQ(TextOf("Indicator"), "Level 25");
    EXPECT_THAT(ledger, testing::ElementsAre("token_get 20 Box", "token_used 30 Revive", "Skin_get_car 1",
                                             "token_get 100 BoxVideo", "Skin_get_theme 1"));
    // Indices 0 to 24 were won, 24 classic levels and one boss. The skipped level moves the index
    // on to 26 but adds to neither the wins nor this event.
    EXPECT_EQ(counts["Game_finish_next"], 25);
    const Json saved = Preferences();
    EXPECT_EQ(saved["puzzleIdx"], 26);
    EXPECT_EQ(saved["completedClassicPuzzleCount"], 24);
    // Until it is first stored, this count reads as the bosses reached; the win came on top of that.
    EXPECT_EQ(saved["completedBossPuzzleCount"], 2);
    // The 10 coins left after the revive and the 100 from the box.
    EXPECT_EQ(saved["coins"], 110);
    EXPECT_EQ(saved["carSkin"], 1);
    EXPECT_EQ(saved["themeSkin"], 1);
}

TEST_F(CampaignTest, AtTheLargestIndexTheCountsStayThereAndTheLastLevelIsPlayedAgain) {
    // One more would overflow, so the index and both counts have to stop here.
    constexpr int LAST = std::numeric_limits<int>::max();
    // By the package's rhythm the index before the last holds a classic level, and the last a boss.
    SetPreferences(
        {{"puzzleIdx", LAST - 1}, {"completedClassicPuzzleCount", LAST}, {"completedBossPuzzleCount", LAST}});
    // Past every level from which interstitials show, so none at all.
    SetSettings({{"ad_plugin", "none"}});
    LaunchHere();
    Drive::AwaitPuzzleScene();
    Replay::WinCurrentLevel();
    Level().PlayNext();
    AwaitReload();
    ASSERT_TRUE(Level().Data->IsBoss());
    Press("ChallengeBossPanel/SafeArea/ContinueBtn");
    Replay::WinCurrentLevel();
    // There is no next index, so the same level has to load again, after a win as after the skip
    // below.
    Level().PlayNext();
    AwaitReload();
    EXPECT_EQ(Do("board")["level"], LAST);
    Level().Skip();
    AwaitReload();
    EXPECT_EQ(Do("board")["level"], LAST);

    const Json saved = Preferences();
    EXPECT_EQ(saved["puzzleIdx"], LAST);
    EXPECT_EQ(saved["completedClassicPuzzleCount"], LAST);
    EXPECT_EQ(saved["completedBossPuzzleCount"], LAST);
}

}  // namespace
