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

std::filesystem::path InDataFolder(std::string_view name) {
    return IoUtils::PersistentDataPathCombine(name);
}

class BuildManagerTest : public ShellTest {
protected:
    /// A manager that has started with this save file.
    static BuildManager& StartWith(const std::optional<std::string>& save) {
        if (save) Files::Write(InDataFolder("CityData.json"), *save);
        BuildManager& manager = *SceneObject::Create("Build")->Add<BuildManager>();
        manager.Startup();
        return manager;
    }

    static std::string Saved() { return Files::Read(InDataFolder("CityData.json")).value(); }

    static void Complete(BuildManager& manager, int cityId, std::initializer_list<int> ids) {
        for (const int id : ids) {
            BuildData& building = manager.GetCityDataFromId(cityId)->Buildings.at(id);
            building.Level = building.GetMaxLevel();
            manager.UpdateCityData(building);
        }
    }

    /// A letter for each building: built, for sale or locked.
    static std::string States(const BuildManager& manager, int cityId) {
        std::string states;
        for (const BuildData& building : manager.GetCityDataFromId(cityId)->Buildings) {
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
    manager.GetCityDataFromId(0)->Buildings[2].Level = 2;
    EXPECT_EQ(States(manager, 0), "BBBLLLLLLLLL");
    Complete(manager, 0, {2});
    EXPECT_EQ(States(manager, 0), "BBBSSSLLLLLL");

    Complete(manager, 0, {3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(States(manager, 1), "LLLLLLLLLLLL");
    EXPECT_EQ(manager.GetCurrentCityId(), 0);
    Complete(manager, 0, {11});
    EXPECT_EQ(States(manager, 1), "SSSLLLLLLLLL");
    EXPECT_EQ(manager.GetCurrentCityId(), 1);
    EXPECT_EQ(manager.GetAllUpgradeCount(), 36);
    EXPECT_EQ(manager.GetCurrentUnlockBuildingCount(), 12);

    for (const int city : {1, 2}) {
        Complete(manager, city, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    }
    EXPECT_EQ(manager.GetCurrentCityId(), 2);
}

TEST_F(BuildManagerTest, AnUpgradeIsWithinReachByItsPriceAloneEvenWhenLocked) {
    StartManagers<BuildManager>();
    BuildManager& manager = *Managers::Build();
    Complete(manager, 0, {0});
    manager.GetCityDataFromId(0)->Buildings[1].Level = 2;
    manager.GetCityDataFromId(0)->Buildings[2].Level = 2;

    Preferences::SetInt("coins", 5);
    EXPECT_TRUE(manager.IsAnyBuildingCanUpgrade());
    Preferences::SetInt("coins", 4);
    EXPECT_FALSE(manager.IsAnyBuildingCanUpgrade());
}

TEST_F(BuildManagerTest, MissingCitiesAreAppendedAndACompleteSaveIsLeftAlone) {
    const BuildManager& manager = StartWith(R"({"v":1,"cities":{"1":{"id":1,"buildings":[{"lv":2}]}}})");
    EXPECT_THAT(Saved(),
                testing::StartsWith(
                    R"({"v":1,"cities":{"1":{"id":1,"buildings":[{"id":0,"lv":2,"ts":0,"ct":0}]},"0":{"id":0,)"));
    EXPECT_EQ(manager.GetAllCities().Count(), 3);
    EXPECT_EQ(States(manager, 2), "LLLLLLLLLLLL");

    const std::string spaced = " " + Saved();
    EXPECT_EQ(StartWith(spaced).GetAllUpgradeCount(), 2);
    EXPECT_EQ(Saved(), spaced);
}

TEST_F(BuildManagerTest, AnUnusableSaveIsSetAsideBeforeTheDefaultsAreWritten) {
    StartWith({});
    const std::string defaults = Saved();
    const auto withBuildings = [](std::string_view list) {
        return fmt::format(R"({{"v":1,"cities":{{"0":{{"id":0,"buildings":{}}}}}}})", list);
    };
    for (const std::string& save : std::vector<std::string>{
             R"({"v":1,"cit)",
             "[1]",
             R"({"cities":{}})",
             R"({"v":1,"cities":[]})",
             R"({"v":1,"cities":{"3":{"id":3,"buildings":[]}}})",
             R"({"v":1,"cities":{"1":{"id":0,"buildings":[]}}})",
             withBuildings("null"),
             withBuildings(R"([{"lv":-1}])"),
             withBuildings(R"([{"lv":4294967297}])"),
             withBuildings("[{},{},{},{},{},{},{},{},{},{},{},{},{}]"),
         }) {
        SCOPED_TRACE(save);
        EXPECT_EQ(StartWith(save).status(), ManagerStatus::Started);
        EXPECT_EQ(Saved(), defaults);
        EXPECT_EQ(Files::Read(InDataFolder("CityData.json.damaged")), save);
        Files::Remove(InDataFolder("CityData.json.damaged"));
    }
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
            if (building.GetUpgradePrice() == 0) free.emplace_back(id, building.Id);
            totals.back() += std::reduce(setting.UpgradeCoinCount.begin(), setting.UpgradeCoinCount.end());
            for (int look = 0; look < setting.GetMaxLevel(); ++look) {
                const std::string entry = fmt::format("{}_{}.sprite", setting.GetBuildResourceName(), look);
                EXPECT_TRUE(archive->ReadBytes(entry)) << entry;
            }
        }
    }
    EXPECT_EQ(kinds.size(), 16U);
    EXPECT_THAT(free, ElementsAre(std::pair(0, 0)));
    EXPECT_TRUE(std::ranges::is_sorted(totals));
}

TEST(DrawingOrderTest, GoesDownTheBoardAndLeftToRightWithinARow) {
    std::vector<Vec2> places{{5, 0}, {-5, 0}, {0, -4}, {9, 1.5F}};
    DrawingOrder::Sort(places, std::identity());
    EXPECT_THAT(places, ElementsAre(Vec2{9, 1.5F}, Vec2{-5, 0}, Vec2{5, 0}, Vec2{0, -4}));
}

}  // namespace
