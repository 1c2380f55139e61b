/*
 * Drives the skin shop with scripted taps and checks the texts on screen, the saved preferences
 * and the journal of logged events. OpenShop writes the preferences before it launches the game,
 * then goes through the shop button and, if asked, on to a tab. Reading the preferences after Kill
 * or Close shows what a run has left on disk. The journal outlives a restart, so a test that
 * launches twice finds the events of both runs in one list.
 */
#include "play/support/Scenario.h"
#include "support/Journals.h"

namespace {

using testing::ElementsAre;

class ShopTest : public Scenario {
protected:
    void OpenShop(Json preferences, const std::string& tab = {}, const std::vector<std::string>& options = {}) {
        preferences["puzzleIdx"] = 5;
        SetPreferences(preferences);
        Launch(options);
        OpenShopAgain(tab);
    }

    void OpenShopAgain(const std::string& tab = {}) {
        Script({"ready", "tap SkinBtn", "wait 0.3"});
        if (!tab.empty()) Script({"tap " + tab, "wait 0.5"});
    }

    /// Each with the values of its parameters, in the order of their names.
    std::vector<std::string> SkinEvents() const {
        // The values are appended as JSON text, so numbers stay bare: Skin_change_car with the
        // values 3 and 1 becomes "Skin_change_car 3 1". A string value would keep its quotes.
        std::vector<std::string> events;
        for (const Json& line : Journals::Lines(dataFolder, "firebase", "event")) {
            std::string event = line["event"];
            for (const Json& value : line["parameters"]) {
                event += " " + value.dump();
            }
            if (event.starts_with("Skin_")) events.push_back(event);
        }
        return events;
    }
};

TEST_F(ShopTest, ExactlyThePriceBuysASkinOnceAndItSurvivesARestart) {
    OpenShop({{"coins", 300}});
    // The second tap on the cell must not buy again. The 300 coins end at 0, and the journal holds
    // a single "Skin_get_car 5".
    Script({"tap CarSkinCell#5", "tap CarSkinCell#5", "wait 0.5", "tap ContinueBtn", "wait 0.5"});
    EXPECT_EQ(TextOf("UnlockSkinPanel/SafeArea/Bg/Content"), "New cars!");
    EXPECT_EQ(Preferences()["carSkin"], 3) << "the button takes no tap before the bursts are over";

    Script({"tap ContinueBtn", "tap ContinueBtn", "ready"});
    EXPECT_EQ(TextOf("Hud/CoinHud"), "0");
    EXPECT_TRUE(IsShown("SkinBtn/RedNotify"));
    Kill();

    Launch();
    OpenShopAgain();
    EXPECT_FALSE(IsShown("CarSkinCell#5/Lock"));
    Close();
    EXPECT_EQ(Preferences()["coins"], 0);
    EXPECT_EQ(Preferences()["unlockCarSkins"], "3;5");
    EXPECT_EQ(Preferences()["carSkin"], 5);
    EXPECT_THAT(SkinEvents(), ElementsAre("Skin_show_cars", "Skin_get_car 5", "Skin_show_cars"));
}

TEST_F(ShopTest, OneCoinLessOffersAVideoWhoseCoinsThenBuyTheSkin) {
    OpenShop({{"coins", 199}}, "ExhaustBtn");
    // One coin short, the tap brings up the video offer instead of a purchase, and neither the
    // balance nor the list of unlocked skins may change.
    Script({"tap ExhaustSkinCell#1", "until WatchRVPanel", "wait 0.5"});
    EXPECT_EQ(Preferences()["coins"], 199);
    EXPECT_FALSE(Preferences().contains("unlockExhaustSkins"));

    Script({"tap RvBtn", "until HouseAd", "wait 5.2", "tap HouseAd/CloseBtn", "wait 3"});
    // The video adds 30 to the 199 coins. The skin then takes 200 of the 229, which leaves the 29
    // found after the kill.
    EXPECT_EQ(TextOf("Balance"), "229");

    // Killed during the celebration, the player has the skin and does not wear it yet.
    Script({"tap ExhaustSkinCell#1", "wait 0.1"});
    Kill();
    EXPECT_EQ(Preferences()["coins"], 29);
    EXPECT_EQ(Preferences()["unlockExhaustSkins"], "0;1");
    EXPECT_EQ(Preferences()["exhaustSkin"], 0);
}

TEST_F(ShopTest, OnlyASkinThatIsUnlockedAndNotWornIsChosenAndOnlyOnce) {
    OpenShop({{"completedClassicPuzzleCount", 12}, {"coins", 1000}});
    EXPECT_EQ(TextOf("CarSkinCell#2/Lock"), "12/40");
    Script({"tap CarSkinCell#0", "tap CarSkinCell#2", "wait 0.5"});
    EXPECT_TRUE(IsShown("SkinPanel"));

    // The taps follow each other without a wait, so the first choice has to shut out the rest. The
    // 1000 coins would pay for cell 5, so an unchanged balance shows that its tap did nothing.
    Script({"tap CarSkinCell#1", "tap CarSkinCell#1", "tap CarSkinCell#5", "ready"});
    Close();
    EXPECT_EQ(Preferences()["carSkin"], 1);
    EXPECT_EQ(Preferences()["coins"], 1000);
    EXPECT_THAT(SkinEvents(), ElementsAre("Skin_show_cars", "Skin_change_car 3 1"));
    EXPECT_EQ(Journals::UserProperties(dataFolder, "firebase")["skin_car"], "1");
}

TEST_F(ShopTest, HastyTapsOnTheTabsEndOnTheLastOneAndRecycledCellsChooseWhatTheyShow) {
    OpenShop({{"completedClassicPuzzleCount", 420}});
    Script({"tap ExhaustBtn", "tap ExhaustBtn", "tap ThemeBtn", "wait 0.5"});
    EXPECT_FALSE(IsShown("CarSkinCell") || IsShown("ExhaustSkinCell"));

    // The tap aims at a point on the screen, not at a named cell, so what the scrolled list shows
    // there decides which theme is chosen.
    Script({"wheel 270 500 -100", "wait 2", "tap 140 650", "ready"});
    Close();
    EXPECT_THAT(SkinEvents(),
                ElementsAre("Skin_show_cars", "Skin_show_exhaust", "Skin_show_theme", "Skin_change_theme 8 0"));
}

TEST_F(ShopTest, TheDebugDropDownsAreHiddenUnlessAskedForAndGoByPosition) {
    SetPreferences({{"puzzleIdx", 5}, {"carSkin", 10}});
    Launch();
    Do("ready");
    EXPECT_FALSE(IsShown("DebugPanel"));

    SetSettings({{"debug_tools", true}});
    Launch();
    Do("ready");
    // The worn skin has the id 10 but appears as Skin_4, so the label cannot be read as an id.
    EXPECT_EQ(TextOf("ChangeSkin_DD"), "Skin_4");
    EXPECT_EQ(TextOf("ChangeTheme_DD"), "Default");
    Script({"tap ChangeSkin_DD", "wait 0.1", "tap Item5", "tap ChangeTheme_DD", "wait 0.1", "tap Item2"});
    EXPECT_EQ(Preferences()["carSkin"], 5);
    EXPECT_EQ(Preferences()["themeSkin"], 2);
}

}  // namespace
