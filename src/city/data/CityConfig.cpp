/*
 * Reads the configuration from JSON and derives a building's resource name from its type.
 */
#include "city/data/CityConfig.h"

#include <nlohmann/json.hpp>

#include "framework/enums/EnumExtention.h"

std::string BuildSetting::GetBuildResourceName() const {
    return std::string(EnumExtention::GetEnumStringToLower(Type).value());
}

void from_json(const nlohmann::ordered_json& json, BuildSetting& setting) {
    json.at("UpgradeCoinCount").get_to(setting.UpgradeCoinCount);
    // Prices and type are required and throw when missing, while this list may be left out and is
    // then empty.
    setting.MoneyGenerateSpeed = json.value("MoneyGenerateSpeed", std::vector<int>());
    json.at("Type").get_to(setting.Type);
}

void from_json(const nlohmann::ordered_json& json, CityConfig& config) {
    json.at("CityId").get_to(config.CityId);
    json.at("CityReward").get_to(config.CityReward);
    json.at("UnlockSetting").get_to(config.UnlockSetting);
}
