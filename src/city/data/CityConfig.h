#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "city/data/BuildType.h"

/// What is fixed about one building: its kind and its prices.
struct BuildSetting {
    /// Entry L is the price of going from level L to level L + 1.
    std::vector<int> UpgradeCoinCount;
    /// Only carried: buildings earn nothing.
    std::vector<int> MoneyGenerateSpeed;
    BuildType Type = BuildType::Apartment;

    int GetMaxLevel() const { return static_cast<int>(UpgradeCoinCount.size()); }
    std::string GetBuildResourceName() const;
};

/// What is fixed about one city. Its id is its position in the configuration.
struct CityConfig {
    int CityId = 0;
    /// The coins paid when it is completed.
    int CityReward = 0;
    /// In the order of the buildings' ids.
    std::vector<BuildSetting> UnlockSetting;
};

void from_json(const nlohmann::ordered_json& json, BuildSetting& setting);
void from_json(const nlohmann::ordered_json& json, CityConfig& config);
