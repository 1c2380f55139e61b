/*
 * Wins levels and follows the win panels from the filling box to the payout. Each win drives the
 * only car off the lot, and the completed count set beforehand decides the box stage and its
 * prize. The tests read labels and lit cells or press the buttons, then compare coins, event
 * counts and the `ledger` that `Start` gathers from the log. Counts and ledger run on when one
 * test wins several times.
 */
#include "game/panels/MultipleItem.h"
#include "play/results/ResultTest.h"

using testing::ElementsAre;

namespace {

class WinPanelTest : public ResultTest {
protected:
    void SetUp() override { Start({{"puzzleIdx", 5}, {"coins", 0}}); }

    void Win(PuzzleIndex index) {
        Load({.Width = 6, .Height = 6, .Cars = {Parked(3, Orientation::West, {0, 4})}}, index);
        Script({"swipe 0 west", index.IsBoss ? "until BossWinPanel" : "until WinPanel"});
    }

    /// Wins the classic level that brings the count to this.
    void WinNumber(int count) {
        Player().SetCompletedClassicPuzzleCount(count - 1);
        Win(CLASSIC);
    }

    static std::vector<int> LitMultiples() {
        std::vector<int> lit;
        for (const auto item : Engine::Scene::Top().GetAllInChildren<MultipleItem>()) {
            if (!item->Child("Grey")->IsActive()) lit.push_back(item->MultipleCount);
        }
        return lit;
    }

    void AwaitMultiple(int multiple) {
        Do("until RewardBtn");
        // Waits for a frame in which this multiple alone is lit, so a click sent straight after
        // finds the roller there.
        Await([&] { return LitMultiples() == std::vector{multiple}; });
    }
};

TEST_F(WinPanelTest, TheBoxFillsByStageAndOffersCoinsOnlyWhenFull) {
    struct Case {
        int count;
        std::string before, after, claim;
    };
    // The box grows from 5 wins to 10 and then 20. The 17th win is the 7th of 10 in its box, so
    // 60% turns to 70%, and the 53rd is the 13th of 20, so 60% turns to 65%.
    for (const Case& win : {Case{3, "40%", "60%", ""}, Case{5, "80%", "100%", "+20"}, Case{6, "0%", "20%", ""},
                            Case{17, "60%", "70%", ""}, Case{30, "90%", "100%", "+30"}, Case{53, "60%", "65%", ""},
                            Case{80, "95%", "100%", "+50"}}) {
        SCOPED_TRACE(win.count);
        WinNumber(win.count);
        Do("wait 0.3");
        EXPECT_EQ(TextOf("ProgressText"), win.before);
        Do("wait 0.4");
        EXPECT_EQ(TextOf("ProgressText"), win.after);
        Do("until ButtonParent");
        const bool isFull = !win.claim.empty();
        EXPECT_EQ(IsShown("ContinueBtn"), !isFull);
        EXPECT_EQ(IsShown("RewardBtn") && IsShown("Roller"), isFull);
        EXPECT_EQ(IsShown("ClaimBtn") ? TextOf("ClaimBtn/Text") : "", win.claim);
    }
    EXPECT_THAT(ledger, testing::IsEmpty());
}

TEST_F(WinPanelTest, TheRollerLightsOneCellAtATimeRoundAfterRound) {
    WinNumber(5);
    Do("until RewardBtn");
    std::vector<int> seen;
    // 170 frames are enough to pass the four cells twice and light the first again.
    for (int frame = 0; frame < 170; ++frame, Drive::RunFrame()) {
        const std::vector<int> lit = LitMultiples();
        ASSERT_EQ(lit.size(), 1);
        EXPECT_EQ(TextOf("RewardBtn/Count"), "+" + std::to_string(20 * lit[0]));
        if (seen.empty() || seen.back() != lit[0]) seen.push_back(lit[0]);
    }
    EXPECT_THAT(seen, ElementsAre(2, 3, 5, 4, 2, 3, 5, 4, 2));
}

TEST_F(WinPanelTest, AVideoCutShortRestartsTheRollerAndAWholeOnePaysWhereItStopped) {
    WinNumber(30);
    AwaitMultiple(5);
    SlipIn("RewardBtn");
    WatchVideoFor(0.3);
    EXPECT_THAT(LitMultiples(), ElementsAre(2));
    EXPECT_EQ(Player().Coins(), 0);

    Do("wait 1");
    AwaitMultiple(5);
    Do("tap RewardBtn");
    const std::string promised = TextOf("RewardBtn/Count").substr(1);
    // At a base of 30 the starting cell would promise 60, so this shows that the roller had moved
    // on before it was stopped.
    EXPECT_NE(promised, "60");
    WatchVideoFor(VIDEO_SECONDS);
    EXPECT_FALSE(IsShown("RewardBtn") || IsShown("ClaimBtn"));
    Do("wait 1.3");
    EXPECT_EQ(TextOf("CoinHud"), promised);
    AwaitReload();
    EXPECT_THAT(ledger, ElementsAre("token_get " + promised + " BoxVideo"));
}

TEST_F(WinPanelTest, AVideoAskedForBeforeTheRollerStartsPaysDouble) {
    WinNumber(30);
    const auto panel = Engine::Scene::Find("WinPanel");
    // The button is not on show yet, so it is reached by its path under the panel. The roller's
    // first multiple applies, 2 times 30.
    panel->Child<Engine::Button>("SafeArea/ButtonParent/BreatheButton/RewardBtn")->OnClick().Emit();
    WatchVideoFor(VIDEO_SECONDS);
    AwaitReload();
    EXPECT_THAT(ledger, ElementsAre("token_get 60 BoxVideo"));
}

TEST_F(WinPanelTest, BothPanelsPayAndAdvanceOnceWhateverComesAfterTheClaim) {
    for (const PuzzleIndex index : {CLASSIC, BOSS}) {
        Player().SetCompletedClassicPuzzleCount(4);
        Win(index);
        Press("RewardBtn");
        // The video has run its full length but is still open when the claims arrive, so the plain
        // claim wins and closing the ad adds no reward.
        Script({"until HouseAd", "wait 5.2"});
        SlipIn("ClaimBtn");
        SlipIn("ClaimBtn");
        Script({"tap HouseAd/CloseBtn", "wait 0.05"});
        SlipIn("RewardBtn");
        AwaitReload();
        Do("ready");
        EXPECT_FALSE(IsShown("HouseAd"));
    }
    EXPECT_THAT(ledger, ElementsAre("token_get 20 Box", "token_get 50 Boss"));
    EXPECT_EQ(counts["Game_finish_next"], 2);
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 7);
}

TEST_F(WinPanelTest, ASkinIsShownWhileItsBoxFillsAndThenTakesThePlaceOfTheCoins) {
    WinNumber(9);
    Do("until ContinueBtn");
    EXPECT_TRUE(IsShown("BoxUp/Car") && !IsShown("BoxUp/Coin"));
    EXPECT_EQ(Player().CurrentCarSkinId(), 3);

    // The win at 9 was left on its panel, so the single `Game_finish_next` below comes from this
    // one, despite two taps on `ContinueBtn`.
    WinNumber(10);
    Script({"until UnlockSkinPanel", "wait 1"});
    EXPECT_FALSE(IsShown("ButtonParent") || IsShown("Roller"));
    Script({"tap ContinueBtn", "tap ContinueBtn"});
    AwaitReload();
    EXPECT_THAT(ledger, ElementsAre("Skin_get_car 1"));
    EXPECT_EQ(counts["Game_finish_next"], 1);
}

class WinPanelPromptTest : public WinPanelTest {
    void SetUp() override { Start({{"puzzleIdx", 5}, {"coins", 0}}, /*hasVideos=*/false, /*ratedLevels=*/"6"); }
};

TEST_F(WinPanelPromptTest, TheButtonsWaitForTheRatingPromptAndOutliveAVideoThatNeverLoads) {
    WinNumber(5);
    Script({"until RatePanelAndroid", "wait 0.5"});
    // Both clicks come while the rating prompt is up. They must start neither a video load nor a
    // payout.
    for (const char* button : {"ClaimBtn", "RewardBtn"}) {
        SlipIn(button);
    }
    EXPECT_FALSE(IsShown("LoadCarAnim"));
    EXPECT_EQ(Player().Coins(), 0);

    // With `ad_fill` off the video fails with a toast, and `ClaimBtn` must still pay the plain 20.
    Script({"tap CloseBtn", "until !RatePanelAndroid", "tap RewardBtn", "until Toast", "until !LoadCarAnim"});
    Do("tap ClaimBtn");
    AwaitReload();
    EXPECT_THAT(ledger, ElementsAre("token_get 20 Box"));
}

}  // namespace
