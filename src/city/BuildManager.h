#pragma once

#include <string_view>
#include <vector>

#include "city/data/AllCityData.h"
#include "engine/scene/Component.h"
#include "shell/IGameManager.h"

/// Keeps the cities' configuration and the player's progress in them, and the file in which that progress is saved.
///
/// The records stay where they are from start-up on: the city scene points at them and changes them in place.
class BuildManager : public Engine::Component, public IGameManager {
public:
    static constexpr std::string_view CONFIG_PATH = "Config/CityConfig";
    static constexpr std::string_view DATA_PATH = "CityData.json";

    ManagerStatus status() const override { return _status; }
    /// A save file that is no JSON object or has no version is set aside, and the cities start again from nothing.
    /// Of any other, all that can be read is read, and a file that had to be mended is kept as it was before it is
    /// written again.
    void Startup() override;

    const AllCityData::CityMap& GetAllCities() const { return _allCityData.Cities; }
    /// Null for an unknown id.
    CityData* GetCityDataFromId(int id) const { return _allCityData.GetCity(id); }
    /// Throws for an unknown id.
    bool IsCityFullOfMaxLevel(int cityId) const;
    /// The first city that is not complete, or else the last one.
    int GetCurrentCityId() const;
    /// Whether the coins cover the next level of some building, locked or not.
    bool IsAnyBuildingCanUpgrade() const;
    /// The sum of all levels.
    int GetAllUpgradeCount() const;
    /// How many buildings are built.
    int GetCurrentUnlockBuildingCount() const;
    bool IsHavingBuildInFirstCity() const;

    /// Saves a building's new level. Call it before spending the coins, which then never reach the disk first.
    void UpdateCityData(const BuildData& building);

    void LogUpgradeBuildEvent(const BuildData& building) const;
    void LogCityMaxBuildingEvent(int cityId) const;

private:
    /// False without a save file that can be used.
    bool TryLoad();
    void Save() const;

    ManagerStatus _status = ManagerStatus::Shutdown;
    std::vector<CityConfig> _cityConfigs;
    AllCityData _allCityData;
};
