/*
 * Loads the city configuration and the saved progress at start-up, answers questions about that
 * progress and writes it back after upgrades. Startup reads the configuration first, since both
 * reading a save and making default data depend on it, and links the records to it at the end. The
 * scene changes the records in place and then calls UpdateCityData, which refreshes the city and
 * saves the whole data.
 */
#include "city/BuildManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "city/data/SavedProgress.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "framework/utils/IoUtils.h"
#include "shell/Managers.h"
#include "shell/analytics/Analytics.h"
#include "shell/player/UserDataManager.h"

using namespace Engine;

namespace {

std::filesystem::path SavePath() {
    return IoUtils::PersistentDataPathCombine(BuildManager::DATA_PATH);
}

// A failure to move the file is logged and not passed on, so start-up continues with default data
// either way.
void SetSaveAside(std::string_view problem) {
    try {
        const std::filesystem::path kept = Files::SetAside(SavePath());
        Log::Warning("{} cannot be used ({}) and is kept as {}", BuildManager::DATA_PATH, problem,
                     kept.filename().string());
    } catch (const std::system_error& error) {
        Log::Error("{} can neither be used ({}) nor set aside ({})", BuildManager::DATA_PATH, problem, error.what());
    }
}

/// False when the copy could not be made, and the file must stay as it is.
bool KeepSaveAside(std::string_view content, const std::vector<std::string>& repairs) {
    const std::string what = fmt::format("{}", fmt::join(repairs, "; "));
    try {
        const std::filesystem::path kept = Files::WriteAside(SavePath(), content);
        Log::Warning("{} was mended ({}) and is kept as it was as {}", BuildManager::DATA_PATH, what,
                     kept.filename().string());
        return true;
    } catch (const std::system_error& error) {
        Log::Error("{} was mended ({}) but cannot be kept as it was ({})", BuildManager::DATA_PATH, what, error.what());
        return false;
    }
}

}  // namespace

void BuildManager::Startup() {
    _cityConfigs = IoUtils::ReadJsonFileFromResource<std::vector<CityConfig>>(CONFIG_PATH);
    if (!TryLoad()) {
        _allCityData = AllCityData::MakeDefault(_cityConfigs);
        Save();
    }
    // Done after either branch, because loading and making defaults both replace the data that has
    // to be linked.
    _allCityData.Link(_cityConfigs);
    _status = ManagerStatus::Started;
}

bool BuildManager::TryLoad() {
    std::optional<std::string> text;
    SavedProgress saved;
    try {
        text = IoUtils::ReadTextFile(DATA_PATH);
        // A missing file is the normal first start: nothing is set aside and nothing is logged.
        if (!text) return false;
        saved = SavedProgress::Read(IoUtils::Json::parse(*text), _cityConfigs);
    } catch (const std::exception& error) {
        // Reached for text that is no JSON and for content that SavedProgress rejects. The member
        // data has not been touched by then.
        SetSaveAside(error.what());
        return false;
    }
    _allCityData = std::move(saved.Data);
    const bool isMended = !saved.Repairs.empty();
    // Must be worked out before the missing cities are added, which would hide the difference. A
    // save with 3 cities and a configuration with 5 gives true.
    const bool lacksCities = _allCityData.Cities.Count() != std::ssize(_cityConfigs);
    _allCityData.AddMissingCities(_cityConfigs);
    // New cities alone lose nothing of the file; a mended one is kept as it was before it is replaced.
    if (isMended) {
        // If the copy fails, the mended progress is still used for this run but not written here.
        if (KeepSaveAside(*text, saved.Repairs)) Save();
    } else if (lacksCities) {
        Save();
    }
    return true;
}

void BuildManager::Save() const {
    IoUtils::WriteJsonFile(DATA_PATH, _allCityData);
}

bool BuildManager::IsCityFullOfMaxLevel(int cityId) const {
    const CityData* city = GetCityDataFromId(cityId);
    if (city == nullptr) throw std::out_of_range(fmt::format("there is no city {}", cityId));
    return city->IsFull();
}

int BuildManager::GetCurrentCityId() const {
    for (const auto& [id, city] : GetAllCities()) {
        if (!city->IsFull()) return id;
    }
    // Reached when all cities are full: with three of them the result is 2. This is the last id
    // because ids count up from 0. Without any city it is -1, so check for an empty map before
    // using it as an index.
    return GetAllCities().Count() - 1;
}

bool BuildManager::IsAnyBuildingCanUpgrade() const {
    // The coins are read once for the whole search. A free building counts as affordable even with
    // a balance of 0.
    const auto isAffordable = [coins = Managers::UserData()->Coins()](const BuildData& building) {
        return !building.IsMaxLevel() && building.GetUpgradePrice() <= coins;
    };
    return std::ranges::any_of(
        GetAllCities(), [&](const auto& city) { return std::ranges::any_of(city.second->Buildings, isAffordable); });
}

int BuildManager::GetAllUpgradeCount() const {
    int64_t count = 0;
    for (const auto& [id, city] : GetAllCities()) {
        for (const BuildData& building : city->Buildings) {
            count += building.Level;
        }
    }
    // The sum is kept in 64 bits and capped, so that huge levels cannot overflow the result: two
    // levels of 2,000,000,000 add up to 4,000,000,000 and return 2,147,483,647.
    return static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max()));
}

int BuildManager::GetCurrentUnlockBuildingCount() const {
    int count = 0;
    for (const auto& [id, city] : GetAllCities()) {
        count += city->UnlockCount();
    }
    return count;
}

bool BuildManager::IsHavingBuildInFirstCity() const {
    CityData* first = GetCityDataFromId(0);
    return first != nullptr && first->UnlockCount() > 0;
}

void BuildManager::UpdateCityData(const BuildData& building) {
    // Refreshed before saving, so that the file is written from the city's updated state. The
    // building must be linked to its city.
    building.City->Refresh();
    Save();
}

// Reports the level the record holds at the time of the call, so raise the level first to log the
// new one.
void BuildManager::LogUpgradeBuildEvent(const BuildData& building) const {
    Analytics::LogEvent("City_upgrade_building",
                        {{"block", building.City->CityId}, {"build", building.Id}, {"lv", building.Level}});
}

void BuildManager::LogCityMaxBuildingEvent(int cityId) const {
    Analytics::LogEvent("City_finish_block", {{"block", cityId}});
}
