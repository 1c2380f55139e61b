/*
 * Starts the manager of the cities' buildings from save files made up by the tests, then checks
 * what it unlocks, counts and writes back. StartWith writes a file and runs Startup. Saved reads
 * the file afterwards, and CityData.json.damaged holds the copy set aside when something was lost.
 * Levels and States squeeze a city into one character per building, so that a whole city compares
 * as one text. The last two tests check the shipped cities and the drawing order.
 */
#include <numeric>
#include <set>

#include <fmt/core.h>

#include "city/BuildManager.h"
#include "city/board/DrawingOrder.h"
#include "engine/assets/Archive.h"
#include "engine/storage/Files.h"
#include "framework/utils/IoUtils.h"
#include "support/ShellTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

constexpr int BUILDINGS = 12;

std::filesystem::path InDataFolder(std::string_view name) {
    return IoUtils::PersistentDataPathCombine(name);
}

/// The records of the buildings from `from` up to `to`, at level 0, each after a comma.
std::string Unbuilt(int from, int to = BUILDINGS) {
    std::string records;
    for (int id = from; id < to; ++id) {
        records += fmt::format(R"(,{{"id":{},"lv":0,"ts":0,"ct":0}})", id);
    }
    return records;
}

/// A save file whose first city has these buildings, and whose other two have nothing built.
std::string SaveWith(std::string_view firstCity) {
    // Each record from Unbuilt begins with a comma, which has to go where the list starts with it.
    const std::string unbuilt = Unbuilt(0).substr(1);
    // The first city's buildings are put in as a whole JSON value, brackets included, so a test
    // can also pass null there. Doubled braces come out as single ones.
    return fmt::format(R"({{"v":1,"cities":{{"0":{{"id":0,"buildings":{}}},"1":{{"id":1,"buildings":[{}]}},)"
                       R"("2":{{"id":2,"buildings":[{}]}}}}}})",
                       firstCity, unbuilt, unbuilt);
}

/// A save file as the game writes it, with a digit for the level of each building of the first city.
std::string SaveWithLevels(std::string_view levels) {
    std::string records;
    for (size_t id = 0; id < levels.size(); ++id) {
        // The level is a char and is printed as it stands. This text is also what a mended save is
        // compared with, so the order of fields and the lack of spaces matter.
        records += fmt::format(R"({}{{"id":{},"lv":{},"ts":0,"ct":0}})", id > 0 ? "," : "", id, levels[id]);
    }
    return SaveWith("[" + records + "]");
}

/// The save with one more member in its map of cities.
std::string WithCity(std::string save, std::string_view member) {
    // The last two characters close the map of cities and the file, so the new member lands just
    // after the last city. A save with anything after its final brace would be cut in the wrong
    // place.
    return save.insert(save.size() - 2, fmt::format(",{}", member));
}

class BuildManagerTest : public ShellTest {
protected:
    /// A manager that has started with this save file.
    static BuildManager& StartWith(const std::optional<std::string>& save) {
        // Without a save nothing is written, and the manager meets whatever the folder already
        // holds.
        if (save) Files::Write(InDataFolder("CityData.json"), *save);
        // Every call makes a new object with its own manager, so one test can start from many
        // saves in turn.
        BuildManager& manager = *SceneObject::Create("Build")->Add<BuildManager>();
        manager.Startup();
        return manager;
    }

    static std::string Saved() { return Files::Read(InDataFolder("CityData.json")).value(); }

    static void Complete(BuildManager& manager, int cityId, std::initializer_list<int> ids) {
        for (const int id : ids) {
            // Must be a reference, so that the level changes in the manager's own record before
            // UpdateCityData is called. The id serves as the position in the list, and at() throws
            // if there is none.
            BuildData& building = manager.GetCityDataFromId(cityId)->Buildings.at(id);
            building.Level = building.GetMaxLevel();
            manager.UpdateCityData(building);
        }
    }

    /// A digit for the level of each building.
    static std::string Levels(const BuildManager& manager, int cityId) {
        std::string levels;
        for (const BuildData& building : manager.GetCityDataFromId(cityId)->Buildings) {
            // One digit for each building holds only while levels stay below ten.
            levels += std::to_string(building.Level);
        }
        return levels;
    }

    /// A letter for each building: built, for sale or locked.
    static std::string States(const BuildManager& manager, int cityId) {
        std::string states;
        for (const BuildData& building : manager.GetCityDataFromId(cityId)->Buildings) {
            // The value of the state picks the letter, so the string must keep the order of the
            // enum: 0 built, 1 for sale, 2 locked. A value beyond these throws.
            states += std::string_view("BSL").at(static_cast<size_t>(building.GetState()));
        }
        return states;
    }
};

TEST_F(BuildManagerTest, BuildingsUnlockInThreesAndCitiesInTurn) {
    BuildManager& manager = StartWith({});
    EXPECT_EQ(States(manager, 0), "SSSLLLLLLLLL");
    EXPECT_FALSE(manager.IsHavingBuildInFirstCity());

    Complete(manager, 0, {0, 1});
    // One level short of the top, this building already counts as built but doesn't open the next
    // three.
    manager.GetCityDataFromId(0)->Buildings[2].Level = 2;
    EXPECT_EQ(States(manager, 0), "BBBLLLLLLLLL");
    Complete(manager, 0, {2});
    EXPECT_EQ(States(manager, 0), "BBBSSSLLLLLL");

    // Stops one building short of a full city, so the second city must still be locked.
    Complete(manager, 0, {3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(States(manager, 1), "LLLLLLLLLLLL");
    EXPECT_EQ(manager.GetCurrentCityId(), 0);
    Complete(manager, 0, {11});
    EXPECT_EQ(States(manager, 1), "SSSLLLLLLLLL");
    EXPECT_EQ(manager.GetCurrentCityId(), 1);
    // Twelve buildings with three levels each make 36. The three now for sale in the second city
    // aren't among the 12 unlocked.
    EXPECT_EQ(manager.GetAllUpgradeCount(), 36);
    EXPECT_EQ(manager.GetCurrentUnlockBuildingCount(), 12);

    for (const int city : {1, 2}) {
        Complete(manager, city, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    }
    // With everything complete there is no next city, and the last one stays current.
    EXPECT_EQ(manager.GetCurrentCityId(), 2);
}

TEST_F(BuildManagerTest, AnUpgradeIsWithinReachByItsPriceAloneEvenWhenLocked) {
    StartManagers<BuildManager>();
    BuildManager& manager = *Managers::Build();
    // Buildings 1 and 2 are left one level short, which keeps the fourth and later ones locked.
    // The cheapest next upgrade then costs 5, so 5 coins are enough and 4 are not.
    Complete(manager, 0, {0});
    manager.GetCityDataFromId(0)->Buildings[1].Level = 2;
    manager.GetCityDataFromId(0)->Buildings[2].Level = 2;

    Preferences::SetInt("coins", 5);
    EXPECT_TRUE(manager.IsAnyBuildingCanUpgrade());
    Preferences::SetInt("coins", 4);
    EXPECT_FALSE(manager.IsAnyBuildingCanUpgrade());
}

TEST_F(BuildManagerTest, MissingCitiesAreAppendedAndACompleteSaveIsLeftAlone) {
    // Only the second city is there, and its first building has a level but no id. The id is taken
    // from the place in the list, and the missing times are filled with 0.
    const std::string firstOnly = R"({"v":1,"cities":{"1":{"id":1,"buildings":[{"lv":2})" + Unbuilt(1) + "]}}}";
    const BuildManager& manager = StartWith(firstOnly);
    EXPECT_THAT(Saved(),
                testing::StartsWith(R"({"v":1,"cities":{"1":{"id":1,"buildings":[{"id":0,"lv":2,"ts":0,"ct":0},)"
                                    R"({"id":1,"lv":0,"ts":0,"ct":0},)"));
    // The first city is added behind the one that was there, so the map isn't sorted by id.
    EXPECT_THAT(Saved(), testing::HasSubstr(R"(]},"0":{"id":0,)"));
    EXPECT_EQ(manager.GetAllCities().Count(), 3);
    EXPECT_EQ(States(manager, 2), "LLLLLLLLLLLL");
    EXPECT_FALSE(std::filesystem::exists(InDataFolder("CityData.json.damaged"))) << "new cities lose nothing";

    // The game writes no leading space, so a needless rewrite would show as its loss.
    const std::string spaced = " " + Saved();
    EXPECT_EQ(StartWith(spaced).GetAllUpgradeCount(), 2);
    EXPECT_EQ(Saved(), spaced);
}

TEST_F(BuildManagerTest, ASaveThatIsNoObjectWithAVersionIsSetAsideBeforeTheDefaultsAreWritten) {
    StartWith({});
    const std::string defaults = Saved();
    // None of these can be used even in part: cut off, not an object, empty, blank, or with a
    // version that is missing, 0 or a text.
    for (const std::string& save : std::vector<std::string>{
             R"({"v":1,"cit)",
             "[1]",
             "",
             " \n\t",
             "null",
             R"({"cities":{}})",
             R"({"v":0,"cities":{}})",
             R"({"v":"1","cities":{}})",
         }) {
        SCOPED_TRACE(save);
        EXPECT_EQ(StartWith(save).status(), ManagerStatus::Started);
        EXPECT_EQ(Saved(), defaults);
        // The copy has to match byte for byte, even for an empty file.
        EXPECT_EQ(Files::Read(InDataFolder("CityData.json.damaged")), save);
        // Otherwise the next case could pass on the copy left by this one.
        Files::Remove(InDataFolder("CityData.json.damaged"));
    }
}

TEST_F(BuildManagerTest, ADamagedSaveLosesOnlyWhatIsDamagedAndIsKeptAsItWasWhenMended) {
    const std::string building0 = R"({"id":0,"lv":3,"ts":0,"ct":0})";
    struct Case {
        std::string save;
        std::string_view levels;
        // True when something had to be dropped or put right. Then the file is rewritten and the
        // old one set aside. When false, the file must stay untouched.
        bool isMended;
    };
    // The first three saves count as sound: 2.0 is a whole number, odd times are let pass, and a
    // missing id follows from its place. After that, a level above the top becomes 3, and a
    // negative, fractional or text level becomes 0. 4294967297 is 2^32 + 1 and would turn into 1
    // if cut to 32 bits. The first of two equal ids wins, swapped records are put in order by id,
    // a gap is filled at level 0, and unknown ids and cities are dropped.
    for (const auto& [save, levels, isMended] : std::vector<Case>{
             {SaveWithLevels("321000000003"), "321000000003", false},
             {SaveWith(R"([{"id":0.0,"lv":2.0,"ts":1.5,"ct":"x"})" + Unbuilt(1) + "]"), "200000000000", false},
             {SaveWith(R"([{"lv":1})" + Unbuilt(1) + "]"), "100000000000", false},
             {SaveWith("[" + building0 + "]"), "300000000000", true},
             {SaveWith("[]"), "000000000000", true},
             {SaveWith("null"), "000000000000", true},
             {SaveWith("[" + building0 + Unbuilt(1) + R"(,{"id":12,"lv":3}])"), "300000000000", true},
             {SaveWith("[" + building0 + R"(,{"id":0,"lv":1})" + Unbuilt(1) + "]"), "300000000000", true},
             {SaveWith(R"([{"id":0,"lv":1000})" + Unbuilt(1) + "]"), "300000000000", true},
             {SaveWith(R"([{"id":0,"lv":4294967297})" + Unbuilt(1) + "]"), "300000000000", true},
             {SaveWith(R"([{"id":0,"lv":-1},{"id":1,"lv":1.5},{"id":2,"lv":"2"},{"id":3,"lv":1})" + Unbuilt(4) + "]"),
              "000100000000", true},
             {SaveWith(R"([{"id":1,"lv":1},{"id":0,"lv":2})" + Unbuilt(2) + "]"), "210000000000", true},
             {SaveWith("[" + building0 + R"(,{"id":-1,"lv":3},"x",{"id":"1","lv":3})" + Unbuilt(1) + "]"),
              "300000000000", true},
             {SaveWith("[" + building0 + Unbuilt(1, 5) + R"(,{"id":6,"lv":1})" + Unbuilt(7) + "]"), "300000100000",
              true},
             {WithCity(SaveWithLevels("300000000000"), R"("3":{"id":3,"buildings":[]})"), "300000000000", true},
         }) {
        SCOPED_TRACE(save);
        const BuildManager& manager = StartWith(save);
        EXPECT_EQ(Levels(manager, 0), levels);
        EXPECT_EQ(manager.IsCityFullOfMaxLevel(0), levels == "333333333333");
        EXPECT_EQ(manager.GetAllCities().Count(), 3);
        // A mended file must equal one the game would write for these levels, while a sound one
        // keeps its own spelling.
        EXPECT_EQ(Saved(), isMended ? SaveWithLevels(levels) : save);
        EXPECT_EQ(Files::Read(InDataFolder("CityData.json.damaged")), isMended ? std::optional(save) : std::nullopt);
        Files::Remove(InDataFolder("CityData.json.damaged"));
    }
}

TEST_F(BuildManagerTest, ACityFiledUnderAnotherIdStartsAgainAndTheOthersKeepTheirLevels) {
    // The city under key 1 says it is city 2. Its level 3 may reach neither of them, so city 1
    // begins anew while the real city 2 stays.
    const std::string save = R"({"v":1,"cities":{"0":{"id":0,"buildings":[{"id":0,"lv":3,"ts":0,"ct":0})" + Unbuilt(1) +
                             R"(]},"1":{"id":2,"buildings":[{"id":0,"lv":3,"ts":0,"ct":0})" + Unbuilt(1) +
                             R"(]},"2":{"id":2,"buildings":[)" + Unbuilt(0).substr(1) + "]}}}";
    const BuildManager& manager = StartWith(save);
    EXPECT_EQ(Levels(manager, 0), "300000000000");
    EXPECT_EQ(Levels(manager, 1), "000000000000");
    // The sound cities 0 and 2 keep their places, which puts the new city 1 at index 2.
    EXPECT_EQ(manager.GetAllCities().At(2).first, 1) << "appended at the end";
    EXPECT_EQ(Files::Read(InDataFolder("CityData.json.damaged")), save);
}

TEST_F(BuildManagerTest, TheShippedCitiesHaveEveryLookOneFreeBuildingAndRisingPrices) {
    const std::shared_ptr<Archive> archive = Archive::OpenShipped("city");
    std::set<BuildType> kinds;
    std::vector<std::pair<int, int>> free;
    std::vector<int> totals;
    for (const auto& [id, city] : StartWith({}).GetAllCities()) {
        totals.push_back(0);
        for (const BuildData& building : city->Buildings) {
            const BuildSetting& setting = *building.UnlockSetting;
            kinds.insert(setting.Type);
            // Nothing is built yet, so this is the price of the first level. Only the first
            // building of the first city may be free.
            if (building.GetUpgradePrice() == 0) free.emplace_back(id, building.Id);
            totals.back() += std::reduce(setting.UpgradeCoinCount.begin(), setting.UpgradeCoinCount.end());
            // Looks are numbered from 0, so three levels need the sprites ending in _0, _1 and _2.
            for (int look = 0; look < setting.GetMaxLevel(); ++look) {
                const std::string entry = fmt::format("{}_{}.sprite", setting.GetBuildResourceName(), look);
                EXPECT_TRUE(archive->ReadBytes(entry)) << entry;
            }
        }
    }
    EXPECT_EQ(kinds.size(), 16U);
    EXPECT_THAT(free, ElementsAre(std::pair(0, 0)));
    // Each total is the price of a whole city through all its levels. Equal totals would pass as
    // well.
    EXPECT_TRUE(std::ranges::is_sorted(totals));
}

TEST(DrawingOrderTest, GoesDownTheBoardAndLeftToRightWithinARow) {
    std::vector<Vec2> places{{5, 0}, {-5, 0}, {0, -4}, {9, 1.5F}};
    // The higher y comes first, and x decides only between equal heights, so the place at x 9
    // leads.
    DrawingOrder::Sort(places, std::identity());
    EXPECT_THAT(places, ElementsAre(Vec2{9, 1.5F}, Vec2{-5, 0}, Vec2{5, 0}, Vec2{0, -4}));
}

}  // namespace
