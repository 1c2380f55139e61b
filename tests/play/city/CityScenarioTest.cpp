/*
 * Plays the city builder from its first free upgrade to a finished city, and checks coins, save
 * file and camera on the way. A test writes coins and building levels first, launches, enters the
 * city and then taps buildings at the screen position computed from the camera. The save is
 * compared as whole text, so the expected file is built with the same field order. Tests that look
 * at buildings or the camera directly need the game launched in their own process.
 */
#include <fstream>

#include <fmt/core.h>

#include "city/BuildController.h"
#include "city/BuildManager.h"
#include "city/data/CityData.h"
#include "city/view/Building.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/rig/Shape2D.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/ui/InputField.h"
#include "play/support/Scenario.h"
#include "shell/Managers.h"
#include "shell/assets/AssetBundleHelper.h"
#include "shell/player/UserDataManager.h"

using namespace Engine;

namespace {

// What all upgrades of the first city cost together, apart from the free one in the tutorial.
constexpr int CITY_PRICE = 620;
constexpr int CITY_REWARD = 200;
constexpr int BUILDINGS = 12;

/// The save file, with a digit for the level of each building of the first city.
std::string SaveWith(std::string_view levels) {
    // Three cities are written, but the levels apply to the first one only. Missing digits count
    // as 0: "2" puts building 0 at level 2 and the other eleven at 0.
    std::string cities;
    for (int city = 0; city < 3; ++city) {
        std::string buildings;
        for (size_t id = 0; id < BUILDINGS; ++id) {
            buildings += fmt::format(R"({}{{"id":{},"lv":{},"ts":0,"ct":0}})", id > 0 ? "," : "", id,
                                     city == 0 && id < levels.size() ? levels[id] : '0');
        }
        cities += fmt::format(R"({}"{}":{{"id":{},"buildings":[{}]}})", city > 0 ? "," : "", city, city, buildings);
    }
    return fmt::format(R"({{"v":1,"cities":{{{}}}}})", cities);
}

class CityScenario : public Scenario {
protected:
    // Without levels no save file is written, and the city opens with its tutorial.
    void Prepare(int coins, std::string_view levels = {}) {
        SetPreferences({{"puzzleIdx", 6}, {"completedClassicPuzzleCount", 6}, {"coins", coins}});
        if (!levels.empty()) Files::Write(dataFolder.Path() / "CityData.json", SaveWith(levels));
    }

    void Enter() { Script({"ready", "tap BuildBtn", "until ScreenCanvas", "wait 1"}); }
    std::string Saved() const { return Files::Read(dataFolder.Path() / "CityData.json").value(); }
    static int Coins() { return Managers::UserData()->Coins(); }

    // The building must exist in the open city scene, since the search result is used without a
    // check. Ids repeat from city to city, so both numbers are compared.
    static Building& View(int id, int cityId = 0) {
        return **std::ranges::find_if(BuildController::Current()->Buildings(), [=](Ref<Building> view) {
            return view->Data().Id == id && view->Data().City->CityId == cityId;
        });
    }

    /// The middle of its lot, from the top left.
    static Vec2 PointOf(const Building& view) {
        // The camera counts y from the bottom and the tap command from the top: on a screen 960
        // high, 700 becomes 260.
        const Vec3 point = Camera::Main()->WorldToScreenPoint(view.Object().Position());
        return {point.x, Screen::Size().y - point.y};
    }

    void Tap(const Building& view) { Do(fmt::format("tap {} {}", PointOf(view).x, PointOf(view).y)); }

    // The card ignores its button until it has faded in, so the first wait must not be shortened.
    // The second lets the upgrade play out.
    void Upgrade(const Building& view) {
        Tap(view);
        Script({"wait 0.7", "tap UpgradeBtn", "wait 2"});
    }
};

TEST_F(CityScenario, FromTheTutorialToACompletedCity) {
    Prepare(CITY_PRICE);
    LaunchHere();
    Enter();
    EXPECT_FALSE(IsShown("Hud"));
    Tap(View(1));
    EXPECT_FALSE(IsShown("UpgradePanel")) << "only the free building answers";
    Upgrade(View(0));
    EXPECT_EQ(Saved(), SaveWith("1"));
    // The tutorial's upgrade is saved but costs nothing.
    EXPECT_EQ(Coins(), CITY_PRICE);
    Script({"tap GoOutBtn", "until !ScreenCanvas"});

    Enter();
    EXPECT_FALSE(IsShown("Assistant"));
    Script({"pinch 0.5", "wait 1"});
    for (int id = 0; id < BUILDINGS; ++id) {
        // Starts from the present level, because building 0 already has its first upgrade and
        // needs two more instead of three.
        for (int level = View(id).Data().Level; level < 3; ++level) {
            Upgrade(View(id));
            ASSERT_EQ(View(id).Data().Level, level + 1) << "building " << id;
        }
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Saved(), SaveWith("333333333333"));

    EXPECT_EQ(TextOf("CoinClaimPart/Coin"), "+200");
    Do("tap ClaimBtn");
    EXPECT_EQ(Coins(), 0) << "it cannot be claimed yet";
    // Two quick taps must pay the reward once.
    Script({"wait 0.5", "tap ClaimBtn", "tap ClaimBtn", "until !CompletedCityPanel"});
    EXPECT_EQ(Coins(), CITY_REWARD);
    EXPECT_EQ(TextOf("CoinHud"), "200");
    // The next city is now open, though not all of its lots are for sale yet.
    EXPECT_EQ(View(2, 1).State(), BuildState::CanBuy);
    EXPECT_EQ(View(3, 1).State(), BuildState::Lock);

    std::ifstream events(dataFolder.Path() / "analytics/firebase.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(events, line);) {
        const std::string name = Json::parse(line).value("event", "");
        if (name.starts_with("City_")) names.push_back(name);
    }
    // Twelve buildings with three levels each make 36, the free one included.
    EXPECT_EQ(std::ranges::count(names, "City_upgrade_building"), 36);
    EXPECT_EQ(std::ranges::count(names, "City_finish_block"), 1);
    EXPECT_EQ(names.back(), "City_finish_block");
}

TEST_F(CityScenario, AnUpgradeSurvivesAKill) {
    Prepare(20, "2");
    Launch();
    Enter();
    // The kill comes 0.1 seconds after the purchase, so level and coins must both be stored by
    // then and not when the upgrade has finished playing.
    Script({"tap BuildingPendant/Upgrade", "wait 0.7", "tap UpgradeBtn", "wait 0.1"});
    Kill();

    Launch();
    Enter();
    EXPECT_EQ(Saved(), SaveWith("3"));
    EXPECT_EQ(TextOf("CoinHud"), "10");
    EXPECT_FALSE(IsShown("BuildingPendant/Upgrade"));
}

TEST_F(CityScenario, ACardOpenedDuringAnotherUpgradeStaysOpenAndBuysItsOwnBuilding) {
    // Buildings 6, 7 and 8 stand at levels 0, 1 and 1, and the rest of the first six are complete.
    Prepare(49, "333333011");
    LaunchHere();
    Enter();
    Tap(View(7));
    Do("tap UpgradeBtn");
    EXPECT_EQ(Coins(), 49) << "the card has not faded in";
    // The second tap must not buy another level: building 7 goes from 1 to 2 and no further.
    Script({"wait 0.7", "tap UpgradeBtn", "tap UpgradeBtn"});
    Tap(View(8));
    // The wait carries the new card past the end of the first upgrade, which must neither close it
    // nor redirect its purchase.
    Script({"wait 1.5", "tap UpgradeBtn", "wait 1.5"});
    EXPECT_EQ(Saved(), SaveWith("333333022"));
    // The two upgrades cost 45 together, which leaves 4.
    EXPECT_EQ(Coins(), 4);

    Upgrade(View(6));
    EXPECT_EQ(Saved(), SaveWith("333333022")) << "the coins do not cover it";
}

TEST_F(CityScenario, ALockedLotExplainsItselfOnceAndADragIsNoTap) {
    Prepare(20, "1");
    LaunchHere();
    Enter();
    const int before = BuildController::Current()->WorldCanvas()->ChildCount();
    Tap(View(5));
    Tap(View(5));
    EXPECT_TRUE(IsShown("LockToast"));
    // Two taps on the same locked lot add a single object to the canvas.
    EXPECT_EQ(BuildController::Current()->WorldCanvas()->ChildCount(), before + 1);

    const Vec2 start = PointOf(View(0));
    Script({fmt::format("drag {} {} {} {}", start.x, start.y, start.x, start.y + 60), "wait 1"});
    // The lot has to end up further down than the 60 the finger travelled, and the drag must not
    // open a card.
    EXPECT_GT(PointOf(View(0)).y, start.y + 60);
    EXPECT_FALSE(IsShown("UpgradePanel"));
}

TEST_F(CityScenario, NoFinishedBuildingHidesTheLotBehindIt) {
    Prepare(20);
    LaunchHere();
    Do("ready");
    // The levels are raised before the city is entered, so its buildings appear complete from the
    // start.
    for (const auto& [id, city] : Managers::Build()->GetAllCities()) {
        for (BuildData& building : city->Buildings) {
            building.Level = building.GetMaxLevel();
        }
        city->Refresh();
    }
    Enter();
    for (const Ref<Building> view : BuildController::Current()->Buildings()) {
        // Brings the lot into view before tapping its middle. If a building in front covered that
        // point, it would be selected instead and the comparison would fail.
        Scene::Find("VirtualCamera")->SetLocalPosition(view->Object().Position());
        Do("wait 0.1");
        Tap(*view);
        EXPECT_TRUE(BuildController::Current()->CurrentBuilding() == view)
            << "city " << view->Data().City->CityId << ", building " << view->Data().Id;
    }
}

TEST_F(CityScenario, TheViewNeverLeavesTheBoard) {
    Prepare(20, "1");
    LaunchHere();
    Enter();
    Shape2D& board = *Scene::FindComponent<Shape2D>();
    for (const glm::ivec2 size : {glm::ivec2{450, 1050}, glm::ivec2{750, 1000}}) {
        Screen::SetSize(size.x, size.y);
        for (const char* drag : {"drag 400 300 20 900", "drag 20 900 400 300"}) {
            // Repeats the drag eight times to push the view against its limit, then changes the
            // zoom there, where a wider view could slip over the edge.
            Script({"pinch 3", drag, drag, drag, drag, drag, drag, drag, drag, "pinch 0.3", "wait 0.1"});
            board.SetInset(Vec2{0});
            for (const float corner : {0.0F, 1.0F}) {
                // Checks two opposite corners of the view. A point on the board is its own closest
                // point, so the distance is zero unless the corner lies outside.
                const Vec2 seen{Camera::Main()->ViewportToWorldPoint({corner, corner, 0})};
                EXPECT_LT(glm::distance(seen, board.ClosestPoint(seen)), 0.01F);
            }
        }
    }
}

TEST_F(CityScenario, TheTuningFieldsAreHiddenUnlessAskedForAndReachTheCamera) {
    Prepare(0, "1");
    Launch();
    Enter();
    EXPECT_FALSE(IsShown("slideDamping"));
    Close();

    SetSettings({{"debug_tools", true}});
    LaunchHere();
    Enter();
    EXPECT_EQ(TextOf("cameraMin"), "Nearest: 26.00");
    // Sends the field's end-of-edit event directly instead of typing. The camera then needs time
    // to glide to the new size, hence the wait and the tolerance.
    Scene::Find("cameraMax")->Child<InputField>("input")->OnEndEdit().Emit("30");
    Do("wait 1");
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), 30, 0.1F);
}

// Leaves right after the purchase, while the upgrade is still playing.
TEST_F(CityScenario, LeavingInTheMiddleOfAnUpgradeIsClean) {
    Prepare(20, "332");
    LaunchHere();
    Enter();
    Tap(View(2));
    Script({"wait 0.7", "tap UpgradeBtn", "tap ExitBtn", "until !ScreenCanvas", "ready"});
    // Unloading must find nothing left to unload. A late step of the upgrade that loaded from the
    // archive would make it succeed.
    EXPECT_FALSE(AssetBundleHelper::Unload("city", true)) << "the archive was opened again";
}

}  // namespace
