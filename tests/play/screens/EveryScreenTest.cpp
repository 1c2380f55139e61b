/*
 * Walks one player through the game's screens, from first launch to the city, in one language on
 * one display, and audits each stop with `Look`. The walks share a single session and run in a
 * fixed order: coins, puzzle index and open panels left by one are the starting point of the next.
 * Screens that are slow to reach by play are forced by loading one-car lots, setting counts or
 * opening popups directly. At the end, strings that no audited screen has shown fail the test, so
 * a new string needs a stop here.
 */
#include <fmt/core.h>

#include "city/BuildController.h"
#include "city/data/CityConfig.h"
#include "city/data/CityData.h"
#include "city/view/Building.h"
#include "drive/Fingers.h"
#include "drive/ObjectPaths.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "play/screens/ScreenWalk.h"
#include "play/support/Hand.h"
#include "services/server/UpdateDialog.h"
#include "shell/Utils.h"
#include "shell/ui/Toast.h"
#include "vendors/house/HouseAd.h"

namespace {

class EveryScreen : public ScreenWalk {
protected:
    void WalkFirstLaunch() {
        Look("splash", "Splash", 1.5);
        Look("consent", "GdprPanel");
        Do("tap MoreBtn");
        Look("consent-more", "GdprPanel");
        Script({"tap BackBtn", "tap AcceptBtn", "until !Splash", "ready"});

        Look("tutorial-swipe", "Assistant", 1);
        Hand::Copy();
        Look("tutorial-praise", "Assistant", 1);
        // Keeps copying the tutorial hand until the lot is empty, so the walk does not depend on
        // the number of cars.
        while (Level().NumOfCarsInPark() > 0) {
            Hand::Copy();
        }
        Look("tutorial-win", "WinPanel", 2);
    }

    void WalkHud() {
        Player().RewardCoins(FORTUNE, CoinEarnWay::Cheat);
        Player().SetCurrentPuzzleIndex(LATE_CLASSIC.GlobalIndex);
        LoadOneCar(LATE_CLASSIC);
        // The banner has to be up before the audits, which also report what it covers.
        Do("until HouseBanner");
        Look("hud", "Hud");
        for (const char* spot : {"Garage", "City", "Rescue"}) {
            Look("banner", std::string("HouseBanner/Strip/") + spot);
        }
        Look("banner", "HouseBanner");
        for (const char* key : {"LoadAdFailedToast-Content", "Feedback-content", "Feedback-email"}) {
            Toast::Show(key, Utils::GetCurrentUiCanvas());
            Look("toast", "Toast");
            // Taken away at once, or the next `until Toast` would be met by the old one.
            Remove("Toast");
        }
        Do("back");
        Look("quit", "QuitPanel");
        Leave("ContinueBtn");
        LoadOneCar(LATE_BOSS);
        Look("boss-hud", "Hud");
    }

    void WalkResults() {
        // The fortune from `WalkHud` is still there, so this panel can offer a revive for coins.
        // It is spent before the classic loss, so that the video offer is met too.
        Fail(LATE_BOSS);
        Look("boss-fail", "BossFailPanel", 1.2);
        Player().UseCoins(FORTUNE, CoinUseWay::Cheat);
        Fail(CLASSIC);
        Look("fail", "FailPanel", 1.2);
        LookWithEach("FailPanel", "PityWorld", KeysStartingWith("Fail-pity"));

        Win(LATE_BOSS, 1);
        Look("boss-win", "BossWinPanel", 2.5);
        Win(LATE_CLASSIC, 3);
        Look("win", "WinPanel", 2.5);
        LookWithEach("WinPanel", "GreatText", KeysStartingWith("Win-praise"));
        // The completed count picks the prize: 5 fills a box of coins, 10 brings a car and 20 a
        // theme.
        Win(CLASSIC, 5);
        Look("win-coins", "WinPanel", 3.2);
        Win(CLASSIC, 10);
        Look("new-car", "UnlockSkinPanel", 2.5);
        Win(CLASSIC, 20);
        Look("new-theme", "UnlockSkinPanel", 2.5);

        // One short of the boss, so that `Skip` moves on to it and passes both the curtain and the
        // challenge.
        Player().SetCurrentPuzzleIndex(BOSS.GlobalIndex - 1);
        LoadOneCar(CLASSIC);
        Level().Skip();
        Look("curtain", "LoadScenePanel", 0.75);
        Look("challenge", "ChallengeBossPanel", 2);
        Script({"tap SkipBtn", "until !ChallengeBossPanel", "ready"});
        Look("level", "Hud");
    }

    void WalkSettings() {
        Do("tap SettingBtn");
        Look("settings", "SettingPanel");
        Visit("Languagebtn", "LanguagePanel", "CloseBtn");
        Visit("ContactUsBtn", "FeedbackPanel", "CloseBtn");
        Visit("RateUsBtn", "RatePanelAndroid", "CloseBtn");
        Do("tap AboutBtn");
        Look("about", "AboutPanel");
        Visit("Personalized", "PersonalizePanel", "BackBtn");
        Leave("BackBtn");
        while (!IsShown("EggShellPanel")) {
            Do("tap Version");
        }
        Look("egg", "EggShellPanel");
        Leave("BackBtn");
        // Closes the settings, after the line above has closed the egg panel.
        Leave("BackBtn");
    }

    void WalkSpares() {
        for (const char* popup : {"PrivacyPanel", "AttPanel", "SkipBossLevelPanel", "ComingSoonPanel", "LoadCarAnim",
                                  "FeedBackLoadingPanel", "FeedbackSuccessPanel", "FeedbackFailPanel"}) {
            LookAtSpare(popup);
        }
        using enum UpdateNotice::Action;
        Do("open UpdateDialog");
        // The dialog takes its title, text and buttons from a message, so it has to be filled
        // before the audit.
        Engine::Scene::FindComponent<UpdateDialog>()->BindMessage(
            {.title = "Version 2 is here",
             .msg = "There are new cars, new towns and a hundred new lots to clear.",
             .buttons = {{"Update", Update}, {"Later", Cancel}, {"Skip this version", Skip}}});
        Look("update", "UpdateDialog");
        Remove("UpdateDialog");
    }

    void WalkAds() {
        Do("tap CoinBg");
        Look("video-offer", "WatchRVPanel");
        Do("tap RvBtn");
        Look("video", "HouseAd", 1.5);
        // With the 1.5 s of the look before, 4.2 s more make 5.7 s, past the 5.2 s after which the
        // video counts as watched.
        Look("video-end", "HouseAd", VIDEO_SECONDS - 1);
        Script({"tap HouseAd/CloseBtn", "wait 2"});
        for (int turn = 0; turn < HOUSE_SPOTS; ++turn) {
            Utils::InstantiateFromCommonAb("HouseAd", {})->Require<HouseAd>()->Show(HouseAd::Kind::Card, turn);
            Look("interstitial", "HouseAd", 2);
            Leave("HouseAd/CloseBtn");
        }
    }

    void WalkShop() {
        // `WalkResults` has spent the first fortune, so the shop gets a new one.
        Player().RewardCoins(FORTUNE, CoinEarnWay::Cheat);
        Do("tap SkinBtn");
        LookAtShelf("shop-cars");
        Do("tap ThemeBtn");
        LookAtShelf("shop-themes");
        Do("tap ExhaustBtn");
        LookAtShelf("shop-trails");
        Do("tap ExhaustSkinCell#7");
        Look("new-trail", "UnlockSkinPanel", 2.5);
        Script({"tap ContinueBtn", "ready"});
    }

    void WalkCity() {
        Do("tap BuildBtn");
        Look("city-welcome", "ScreenCanvas", 2);
        TapLot(0);
        Look("city-first-card", "ScreenCanvas", 1.5);
        Do("tap UpgradeBtn");
        Look("city-first-house", "ScreenCanvas", 2.5);
        // Leaves the city and comes back, since the first visit stops at a welcome and a first
        // building, and the plain city shows only afterwards.
        Script({"tap GoOutBtn", "until !ScreenCanvas", "ready", "tap BuildBtn"});

        Look("city", "ScreenCanvas", 2);
        TapLot(0);
        Look("city-card", "ScreenCanvas", 1);
        // Puts each building's name in the title of the one open card, which spares a visit to
        // each.
        for (const auto building : BuildController::Current()->Buildings()) {
            LookWithEach("UpgradePanel", "Title/Text",
                         {"Build-" + building->Data().UnlockSetting->GetBuildResourceName()});
        }
        Leave("CloseBtn");
        TapLot(LOCKED_LOT);
        Look("city-locked", "LockToast");
        BuildController::Current()->ShowCompletedCityPanel(0);
        Look("city-praise", "CompletedCityPanel", 1.5);
        Look("city-reward", "CompletedCityPanel", 3);
    }

private:
    // The longest numbers that a label is likely to meet.
    static constexpr PuzzleIndex LATE_CLASSIC{false, 4887, 5800};
    static constexpr PuzzleIndex LATE_BOSS{true, 887, 5801};
    static constexpr int FORTUNE = 8888;

    static constexpr int HOUSE_SPOTS = 3;
    static constexpr int LOCKED_LOT = 5;

    static void LoadOneCar(PuzzleIndex index) {
        Load({.Width = 6, .Height = 6, .Cars = {Parked(3, Orientation::West, {0, 4})}}, index);
    }

    static void Fail(PuzzleIndex index) {
        LoadOneCar(index);
        Level().OnFailed();
    }

    // Stores one win less, as the swipe that drives the only car out adds the last.
    void Win(PuzzleIndex index, int winCount) {
        Player().SetCompletedClassicPuzzleCount(winCount - 1);
        LoadOneCar(index);
        Do("swipe 0 west");
    }

    void Leave(const std::string& button) { Script({"tap " + button, "wait 0.3"}); }

    void Visit(const std::string& opener, const std::string& popup, const std::string& closer) {
        Do("tap " + opener);
        Look(popup, popup);
        Leave(closer);
    }

    // Looks at both ends of the list. The audit does not judge the place of what is scrolled out
    // of view, so the lower cells need the second look after the wheel has turned.
    void LookAtShelf(const std::string& name) {
        Look(name, "SkinPanel", 0.8);
        const Engine::Vec2 size = Engine::Screen::Size();
        Do(fmt::format("wheel {} {} -30", size.x / 2, size.y / 2));
        Look(name + "-end", "SkinPanel", 1.2);
    }

    // Finds the lot by its id in city 0 alone and taps where the main camera draws it. Without a
    // match nothing is tapped.
    static void TapLot(int id) {
        for (const auto building : BuildController::Current()->Buildings()) {
            if (building->Data().City->CityId != 0 || building->Data().Id != id) continue;
            Drive::Tap(Engine::Camera::Main()->WorldToScreenPoint(building->Object().Position()));
        }
    }
};

TEST_P(EveryScreen, CanBeReadAndPressed) {
    WalkFirstLaunch();
    WalkHud();
    WalkResults();
    WalkSettings();
    WalkSpares();
    WalkAds();
    WalkShop();
    WalkCity();
    // Comes last, as a string counts as seen only once an audit has met it.
    EXPECT_THAT(UnseenKeys(), testing::IsEmpty())
        << "either the game has no use for these, or the walk misses a screen";
}

// Gives each run a readable name such as `fr_tablet`, in place of a bare index.
std::string NameOf(const testing::TestParamInfo<EveryScreen::ParamType>& info) {
    return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).name);
}

using testing::Combine;
using testing::Values;

// 10 languages on 3 displays make 30 full walks.
INSTANTIATE_TEST_SUITE_P(Devices, EveryScreen,
                         Combine(Values("en", "fr", "de", "ja", "pt", "ru", "es", "nl", "it", "ko"),
                                 Values(Display{"tall", {810, 1890}, {96, 48}}, Display{"phone", {540, 960}},
                                        Display{"tablet", {768, 1024}})),
                         NameOf);

// Some margins are pixels taken for layout units, so the scale matters as well as the shape.
INSTANTIATE_TEST_SUITE_P(Scales, EveryScreen,
                         Combine(Values("en"), Values(Display{"small", {360, 640}}, Display{"large", {1080, 1920}},
                                                      Display{"dense", {1080, 2340}, {132, 66}})),
                         NameOf);

}  // namespace
