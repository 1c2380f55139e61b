/*
 * Plays the panels that offer a choice after a lost level or before a boss, and checks what each
 * button costs and where it leads. The fail tests lose a one-car lot through `OnFailed`, then
 * compare coins and event counts. Clicks sent by `SlipIn` reach buttons that a tap might no longer
 * hit, which shows that a choice once taken is not taken twice.
 */
#include "play/results/ResultTest.h"

namespace {

class FailPanelTest : public ResultTest {
protected:
    void Fail(int coins, PuzzleIndex index) {
        Start({{"puzzleIdx", 5}, {"coins", coins}});
        Load({.Width = 6, .Height = 6, .Cars = {Parked(3, Orientation::West, {0, 4})}}, index);
        Level().OnFailed();
        Script({"until ReviveBtn", "wait 0.3"});
    }
};

TEST_F(FailPanelTest, ThirtyCoinsBuyOneRevive) {
    Fail(30, CLASSIC);
    EXPECT_EQ(TextOf("CoinsBg"), "30");
    EXPECT_TRUE(IsShown("Img/Coin") && !IsShown("Img/Video") && !IsShown("SkipBtn"));
    Do("tap ReviveBtn");
    EXPECT_EQ(Player().Coins(), 0);

    // Coins for a second revive are at hand, so the late click would cost 30 again if the panel
    // still listened. The balance stays at 30 and the replay goes uncounted.
    Player().RewardCoins(30, CoinEarnWay::Cheat);
    SlipIn("ReviveBtn");
    Script({"tap ReplayBtn", "ready 0.5"});
    EXPECT_EQ(Player().Coins(), 30);
    EXPECT_EQ(counts["Game_revive"], 1);
    EXPECT_EQ(counts["Game_replay"], 0);
}

TEST_F(FailPanelTest, ACoinShortItTakesAWholeVideo) {
    Fail(29, BOSS);
    EXPECT_TRUE(IsShown("Img/Video") && !IsShown("Img/Coin"));
    Do("tap ReviveBtn");
    WatchVideoFor(0.3);
    EXPECT_TRUE(Level().IsGameOver());

    Do("tap ReviveBtn");
    WatchVideoFor(VIDEO_SECONDS);
    Do("ready 0.5");
    EXPECT_EQ(Player().Coins(), 29);
    EXPECT_EQ(Level().Data->ReviveCount, 1);
}

TEST_F(FailPanelTest, ARefusedPriceLeavesThePanelUpAndNothingIsChargedAfterASkip) {
    Fail(40, BOSS);
    // The panel opened with 40 coins and so offers the coin price. Dropping to 20 afterwards makes
    // the tap fall short of 30.
    Player().UseCoins(20, CoinUseWay::Cheat);
    Script({"tap ReviveBtn", "wait 1.1"});
    EXPECT_TRUE(IsShown("BossFailPanel"));

    Player().RewardCoins(20, CoinEarnWay::Cheat);
    Do("tap SkipBtn");
    for (const char* button : {"SkipBtn", "ReviveBtn", "ReplayBtn"}) {
        SlipIn(button);
    }
    AwaitReload();
    EXPECT_EQ(Player().Coins(), 40);
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 6);
}

using ChallengeTest = ResultTest;

TEST_F(ChallengeTest, AtLaunchItIsThereAtOnceAndAnAcceptedBossIsNotSkipped) {
    Start({{"puzzleIdx", 19}});
    Script({"until !Splash", "tap ContinueBtn", "tap SkipBtn", "ready"});
    EXPECT_EQ(Do("board")["level"], 19);
    EXPECT_EQ(Level().GetCars().size(), Level().Data->Puzzle.Cars.size());
}

TEST_F(ChallengeTest, LaterItTakesNoTapsUntilItCanBeSeen) {
    Start({{"puzzleIdx", 18}});
    Level().Skip();
    AwaitReload();
    // The taps come right after the reload, and the index still reads 19 two seconds later, so
    // neither was taken as an answer.
    Script({"tap SkipBtn", "tap ContinueBtn", "wait 2"});
    EXPECT_EQ(TextOf("ClaimCoinCount"), "+50");
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 19);

    Do("tap SkipBtn");
    SlipIn("ContinueBtn");
    Do("wait 0.9");
    EXPECT_TRUE(Level().GetCars().empty());
    AwaitReload();
    EXPECT_EQ(Do("board")["level"], 20);
}

TEST_F(ChallengeTest, TheSparePanelsCloseSkipAndReplay) {
    Start({{"puzzleIdx", 5}});
    Script({"ready", "open SkipBossLevelPanel", "wait 0.3", "tap ContinueBtn", "ready 0.5"});
    Script({"open SkipBossLevelPanel", "wait 0.3", "tap SkipBtn", "ready"});
    // Of the three closings only this one replays, which gives the `ReplayCount` of 1. `SkipBtn`
    // has moved the level from 5 to 6.
    Script({"open ComingSoonPanel", "wait 0.3", "tap OkBtn", "ready"});
    EXPECT_EQ(Do("board")["level"], 6);
    EXPECT_EQ(Level().Data->ReplayCount, 1);
}

}  // namespace
