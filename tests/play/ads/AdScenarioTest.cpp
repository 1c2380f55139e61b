/*
 * Plays levels with house ads in place of real ones and checks when ads appear, what they pay and
 * which events are recorded. Most tests write preferences and settings, launch the game in the
 * test's own process and then drive it with a mix of direct calls and scripted taps. Ad timing is
 * measured from one step to the next, so the waits inside the helpers count towards the intervals.
 */
#include "play/support/LotTest.h"
#include "shell/Managers.h"
#include "shell/player/UserDataManager.h"
#include "support/Journals.h"
#include "support/Settle.h"

namespace {

class AdScenarioTest : public LotTest {
protected:
    // Replaces the inherited setup with nothing, so that each test can write its preferences and
    // settings before the game is launched.
    void SetUp() override {}

    // Everything is written before the launch. The level number also serves as the count of
    // completed levels, and coins start at zero so that later amounts are pure gains.
    void Start(int level, const Json& settings = Json::object()) {
        SetPreferences({{"puzzleIdx", level}, {"completedClassicPuzzleCount", level}, {"coins", 0}});
        SetSettings(settings);
        LaunchHere();
        Drive::AwaitPuzzleScene();
        Do("wait 0.5");
    }

    static void LoadOneCar() { Load({.Width = 6, .Height = 6, .Cars = {Parked(3, Orientation::West, {0, 4})}}); }

    void WinOneCar() {
        LoadOneCar();
        Script({"swipe 0 west", "until WinPanel"});
    }

    // The seconds are the time the video stays open before it is closed. The tests use 4.5 for one
    // cut short and 5.2 for one watched to the end.
    void Watch(const std::string& button, const std::string& seconds) {
        Script({"wait 1.1", "tap " + button, "until HouseAd", "wait " + seconds, "tap HouseAd/CloseBtn", "wait 0.3"});
    }

    /// Closes an interstitial, and tells whether there was one.
    bool DismissAd() {
        // Does not wait for an ad to appear, so the caller must have given it time to open.
        if (!IsShown("HouseAd")) return false;
        Script({"wait 0.3", "tap HouseAd/CloseBtn", "wait 0.5"});
        return true;
    }

    /// The next start of a level, after a pause.
    bool EntryShowsAdAfter(int seconds) {
        Do("wait " + std::to_string(seconds));
        // The level is queued after the pause, so the pause counts towards the interval between
        // ads.
        Drive::QueueLevel({.Width = 6, .Height = 6, .Cars = {Parked(3, Orientation::West, {0, 4})}});
        Do("wait 0.2");
        return DismissAd();
    }

    std::vector<std::string> EventsAt(const std::string& destination) {
        // Lets pending work finish before the journal is read, or the last events could be
        // missing.
        Settle();
        return Journals::Events(dataFolder, destination);
    }

    static int Coins() { return Managers::UserData()->Coins(); }
};

// Three offers are each tried with a short video first and a whole one after it. The short one
// must change nothing and leave the button usable.
TEST_F(AdScenarioTest, WholeVideosPayReviveAndMultiplyOnceEachAndShortOnesNothing) {
    Start(5);
    LoadOneCar();
    Level().OnFailed();
    Do("until ReviveBtn");
    Watch("ReviveBtn", "4.5");
    EXPECT_TRUE(Level().IsGameOver());
    Watch("ReviveBtn", "5.2");
    Do("ready 1");

    Do("tap CoinHud/CoinBg");
    Watch("RvBtn", "4.5");
    EXPECT_EQ(Coins(), 0);
    Watch("RvBtn", "5.2");
    Script({"until !WatchRVPanel", "wait 2"});
    EXPECT_EQ(TextOf("CoinHud/CoinBg"), "30");
    EXPECT_EQ(Level().Data->ReviveCount, 1);

    // Prepares the win so that the panel offers its reward button, without the rating request.
    Managers::UserData()->SetCompletedClassicPuzzleCount(29);
    Managers::UserData()->SetRateUsEnabled(false);
    WinOneCar();
    Do("until RewardBtn");
    const int before = Coins();
    Watch("RewardBtn", "4.5");
    EXPECT_EQ(Coins(), before);
    Script({"wait 1.1", "tap RewardBtn", "until HouseAd"});
    // The amount is read while the ad is still open, so the payment is compared with what the
    // button promised at that moment.
    const int promised = std::stoi(TextOf("RewardBtn/Count"));
    Script({"wait 5.2", "tap HouseAd/CloseBtn", "until !WinPanel", "ready"});
    EXPECT_GE(promised, 2 * CoinValues::MiddleBoxReward);
    EXPECT_EQ(Coins(), before + promised);
}

TEST_F(AdScenarioTest, WithoutFillTheToastComesAfterEightSecondsAndTheButtonsWorkAgain) {
    Start(5, {{"ad_fill", false}, {"remote_config", {{"first_interstitial", 0}}}});
    // After 2 + 5.6 = 7.6 seconds the loading sign must still be there without a toast, although
    // the offer was cancelled meanwhile. The toast is then due within 0.7 seconds.
    Script({"ready", "tap CoinHud/CoinBg", "wait 0.3", "tap RvBtn", "wait 2", "tap CancelBtn", "wait 5.6"});
    EXPECT_TRUE(IsShown("LoadCarAnim"));
    EXPECT_FALSE(IsShown("Toast") || IsShown("HouseBanner"));
    Script({"until Toast 0.7", "until !LoadCarAnim 0.5", "wait 1.5"});

    // A second attempt runs the full wait again, which shows that the first left nothing blocked.
    Script({"tap RvBtn", "until Toast 8.5", "wait 1.5", "tap CancelBtn", "ready 0.5"});
    EXPECT_EQ(Coins(), 0);
}

TEST_F(AdScenarioTest, InterstitialsObeyTheLevelGateAndTheInterval) {
    Start(4, {{"remote_config", {{"first_interstitial", 5}}}});
    EXPECT_FALSE(DismissAd());
    WinOneCar();
    EXPECT_FALSE(DismissAd());

    // The win has raised the progress to the gate of 5, so the next entry shows an ad. Some 59
    // seconds later an entry shows none, and after 3 more seconds the win does.
    EXPECT_TRUE(EntryShowsAdAfter(0));
    EXPECT_FALSE(EntryShowsAdAfter(58));
    Script({"wait 3", "swipe 0 west", "until WinPanel"});
    EXPECT_TRUE(DismissAd());
}

TEST_F(AdScenarioTest, RemoteValuesMoveTheGateAndTheIntervals) {
    Start(3, {{"remote_config",
               {{"first_interstitial", 3}, {"interstitial_interval_enter", 10}, {"interstitial_interval_done", -1}}}});
    EXPECT_TRUE(DismissAd());
    // With an interval of 10 seconds, 8 are too few; the 3 that follow bring the total past it.
    EXPECT_FALSE(EntryShowsAdAfter(8));
    EXPECT_TRUE(EntryShowsAdAfter(3));

    LoadOneCar();
    Script({"wait 70", "swipe 0 west", "until WinPanel"});
    // An interval of -1 for wins means no ad there, even after 70 seconds.
    EXPECT_FALSE(DismissAd());
}

TEST_F(AdScenarioTest, AnInterstitialTakesEveryTouch) {
    Start(5, {{"remote_config", {{"first_interstitial", 0}}}});
    Script({"until HouseAd", "wait 3", "tap CoinHud/CoinBg", "back", "wait 0.3"});
    EXPECT_FALSE(IsShown("WatchRVPanel") || IsShown("QuitPanel"));
}

TEST_F(AdScenarioTest, EachDestinationHoldsExactlyItsEventsOfAPlayedLevel) {
    Start(2);
    Script({"open PrivacyPanel", "wait 0.3", "tap AcceptBtn"});
    WinOneCar();
    Script({"until ContinueBtn", "wait 0.5", "tap ContinueBtn", "until !WinPanel", "ready"});

    std::vector<std::string> expected{"Game_enter",  "Privacy_dialog_show", "Privacy_accept_click", "Game_enter",
                                      "Game_finish", "Stage_clear_2",       "Game_finish_next",     "Game_enter"};
    EXPECT_EQ(EventsAt("firebase"), expected);
    EXPECT_EQ(EventsAt("thinkingdata"), expected);
    // The list is narrowed step by step: this destination gets no privacy events, and the last one
    // lacks the stage event as well.
    std::erase_if(expected, [](const std::string& name) { return name.starts_with("Privacy"); });
    EXPECT_EQ(EventsAt("adjust"), expected);
    std::erase(expected, "Stage_clear_2");
    EXPECT_EQ(Journals::EventsIn(dataFolder.Read("calvra_events.bytes")), expected);
}

TEST_F(AdScenarioTest, TheBannerOutlivesScenesAndCoversNoButton) {
    SetPreferences({{"puzzleIdx", 6}});
    for (const char* size : {"540x960", "450x1050", "1536x2048"}) {
        Launch({"--size", size, "--notch", "40,30"});
        Script({"ready", "tap RestartBtn", "wait 1", "ready", "open SettingPanel", "open WatchRVPanel",
                "open PersonalizePanel", "wait 0.5"});
        // Rectangles are x, y, width and height with y counted from the top, so a button's y plus
        // its height must not pass the banner's upper edge.
        const int bannerTop = Do("tree HouseBanner/Strip")["objects"][0]["rect"][1];
        const Json tree = Do("tree GameCanvas");
        for (const Json& object : tree["objects"]) {
            // Objects without this entry are not buttons and may reach under the banner.
            if (!object.contains("interactable")) continue;
            EXPECT_LE(object["rect"][1].get<int>() + object["rect"][3].get<int>(), bannerTop) << size << object;
        }
    }
}

TEST_F(AdScenarioTest, AnOfferThatIsClosingStartsNoVideoThatItCouldNotPay) {
    Start(4);
    // The offer is tapped while it is closing, with no wait after the cancel.
    Script({"ready", "tap CoinHud/CoinBg", "wait 1", "tap CancelBtn", "tap RvBtn", "wait 1"});
    EXPECT_FALSE(IsShown("HouseAd"));
    EXPECT_FALSE(IsShown("WatchRVPanel"));
}

}  // namespace
