/*
 * Checks what winning, replaying, skipping and reviving do to the player's progress, and some of
 * what the board shows meanwhile. The fixture puts a recorder in place of the analytics upcall.
 * Most tests then load a lot that one swipe wins, call the level's methods in and out of turn, and
 * compare the recorded events and saved preferences. A change of level takes time, so AwaitReload
 * has to come between leaving one level and looking at the next.
 */
#include <map>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "game/board/LevelEvents.h"
#include "game/scenery/WallController.h"
#include "play/support/LotTest.h"
#include "shell/Managers.h"
#include "shell/Upcalls.h"
#include "shell/player/UserDataManager.h"

using enum Orientation;
using testing::ElementsAre;

namespace {

class LevelFlowTest : public LotTest {
protected:
    // The recorder goes in only after the launch and one frame, so the lists compared below begin
    // with the lot that the test loads.
    void SetUp() override {
        LotTest::SetUp();
        Drive::RunFrame();
        Upcalls::Get().logEvent = [this](std::string_view name, const AnalyticsParameters& parameters) {
            events.emplace_back(name);
            for (const auto& [key, value] : parameters) {
                // Parameters of all events share this map, and a later event overwrites an earlier
                // one's value for the same key.
                latest[key] = ToString(value);
            }
        };
    }

    // The car faces west at the western edge, so a single swipe west takes it out and wins.
    static Puzzle OneCar() { return {.Width = 6, .Height = 6, .Cars = {Parked(3, West, {0, 4})}}; }

    // The reference turns null once the old level is destroyed. Call this while that level still
    // stands: after the reload it would hold the new one and wait for a change that does not come.
    static void AwaitReload() {
        const Engine::Ref<GameController> old = Level();
        Await([&] { return !old && Drive::TakesSwipes(); });
    }

    std::vector<std::string> events;
    std::map<std::string, std::string> latest;
};

TEST_F(LevelFlowTest, AReplayKeepsTheRecordAndAWinAdvancesOnce) {
    Load(OneCar());
    Script({"wait 1", "tap RestartBtn"});
    // Comes on top of the tapped restart, yet the two must count as one replay: one event, and
    // "replays" at 1.
    Level().Replay();
    AwaitReload();
    EXPECT_EQ(TextOf("Indicator"), "Level 6");
    // Nothing is won yet, so this must not advance. The calls after the win are out of turn too,
    // except for the first PlayNext, and the list of events shows that they leave no trace.
    Level().PlayNext();

    Do("swipe 0 west");
    Await([] { return Level().IsGameOver(); });
    EXPECT_EQ(Do("tree RestartBtn")["objects"][0]["interactable"], false);
    Level().Revive();
    Level().PlayNext();
    Level().PlayNext();
    Level().Skip();
    EXPECT_THAT(events, ElementsAre("Game_enter", "Game_replay", "Game_finish", "Stage_clear_5", "Game_finish_next"));
    // The second waited before the restart belongs to the duration, as a replay does not start the
    // record afresh.
    EXPECT_GT(std::stof(latest["duration"]), 1);
    EXPECT_THAT(latest, testing::IsSupersetOf(decltype(latest){
                            {"lv", "5"}, {"type", "classic"}, {"steps", "1"}, {"replays", "1"}, {"fails", "0"}}));

    AwaitReload();
    EXPECT_EQ(Do("board")["level"], 6);
    EXPECT_EQ(Preferences()["completedClassicPuzzleCount"], 1);
    EXPECT_EQ(Preferences()["completedBossPuzzleCount"], 0);
}

TEST_F(LevelFlowTest, ABossWinCountsAsABoss) {
    Load(OneCar(), BOSS);
    EXPECT_EQ(TextOf("Indicator"), "Boss 1");
    EXPECT_FALSE(IsShown("SkinBtn") || IsShown("BuildBtn"));
    Script({"swipe 0 west", "wait 1"});
    EXPECT_EQ(Preferences()["completedBossPuzzleCount"], 1);
    // Read with a default, because the key may be absent when no classic level has been won.
    EXPECT_EQ(Preferences().value("completedClassicPuzzleCount", 0), 0);
}

TEST_F(LevelFlowTest, ASkipAdvancesOnceThoughTheLastCarGetsOutBehindTheCurtain) {
    Load(OneCar(), BOSS);
    Car(0).StartMove(West);
    Level().Skip();
    Level().Skip();
    AwaitReload();
    // The car was already on its way when the skip came. No finish may be logged and no boss
    // counted for it, and the second skip must not pass over another level.
    EXPECT_THAT(events, ElementsAre("Game_enter", "Game_skip", "Game_enter"));
    EXPECT_EQ(Preferences()["puzzleIdx"], CLASSIC.GlobalIndex + 1);
    EXPECT_EQ(Preferences()["completedBossPuzzleCount"], 0);
}

TEST_F(LevelFlowTest, MilestonesThinOut) {
    for (const int index : {0, 9, 11, 25, 26, 35, 40, 110, 150, 300}) {
        LevelEvents::LogStageClear(index);
    }
    EXPECT_THAT(events,
                ElementsAre("Stage_clear_0", "Stage_clear_9", "Stage_clear_25", "Stage_clear_40", "Stage_clear_300"));
}

TEST_F(LevelFlowTest, NewWallsReplaceTheOldOnesAndStillStopCars) {
    Puzzle lot = OneCar();
    lot.Wall = {.North = {{2, 5}}, .West = {{4, 5}}};
    Load(lot);
    Level().RefreshWalls(nullptr);
    const auto pieces = Engine::Scene::Top().GetAllInChildren<WallController>();
    // The north segment covers three cells and the west one a single cell, with one piece for
    // each. Old pieces left standing would raise the count.
    ASSERT_EQ(pieces.size(), 4);
    EXPECT_NEAR(pieces.back()->Object().Forward().x, -1, 1e-5F);

    Script({"swipe 0 west", "wait 1"});
    // The car stands in front of the west wall. That it can be moved again shows that it was
    // stopped and did not drive out.
    EXPECT_TRUE(Car(0).IsMovable());
}

class RatingTest : public LotTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // Settings have to be in place before the launch. 6 is the number that the indicator shows
        // for the classic test lot, and 5 and 7 are its neighbours, so counting from the wrong end
        // shows up. The word in the first list must not spoil the number after it.
        SetSettings({{"remote_config", {{"rate_interval", IsDue() ? "two,6" : "5,7"}, {"first_interstitial", 5}}}});
        LaunchHere();
        Do("ready");
    }

    static bool IsDue() { return GetParam(); }
};

TEST_P(RatingTest, ARatingPromptThatIsDueTakesThePlaceOfTheAd) {
    Load({.Width = 6, .Height = 6, .Cars = {Parked(3, West, {0, 4})}});
    Managers::UserData()->SetCurrentPuzzleIndex(CLASSIC.GlobalIndex);
    Script({"wait 5", "swipe 0 west", "until WinPanel"});
    EXPECT_EQ(IsShown("HouseAd"), !IsDue());
}

INSTANTIATE_TEST_SUITE_P(Due, RatingTest, testing::Bool());

TEST_F(LevelFlowTest, EffectsOverCarsAreUsedAgainOnceTheyHaveFinished) {
    Load({.Width = 8, .Height = 8, .Cars = {Parked(3, North, {0, 0}), Parked(3, North, {4, 0})}});
    const auto coins = Level().GameCanvas()->Child("CarCoin");
    const auto emoji = Level().GameCanvas()->Child("Emoji");
    Car(0).StartMove(North);
    Level().PlayCarCoinAt(Car(0));
    // Two coins at the same time need two objects. The third, played after these have finished,
    // must take one of them, so the count stays at 2.
    Level().PlayCarCoinAt(Car(0));
    Level().Run(Level().RandomShowEmoji());
    Drive::RunSeconds(2.9);
    Level().PlayCarCoinAt(Car(1));
    EXPECT_EQ(coins->ChildCount(), 2);
    EXPECT_EQ(emoji->ChildCount(), 0);

    Drive::RunSeconds(3.2);
    ASSERT_EQ(emoji->ChildCount(), 1);
    const auto player = emoji->ChildAt(0).Require<Engine::ClipPlayer>();
    EXPECT_TRUE(player->IsPlaying());
    // Stops further emoji from coming. The one on show plays to its end, and its object stays for
    // the next use.
    Level().StopRandomShowEmoji();
    Drive::RunSeconds(3);
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
