/*
 * Builds fresh progress, ties the records to the configuration and writes them as JSON. New
 * records lack the links to their city and to the previous one, so Link must run after MakeDefault
 * or AddMissingCities and before the buildings' rules are used. The links are not written out.
 */
#include "city/data/AllCityData.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json WriteCity(const CityData& city) {
    Json buildings = Json::array();
    for (const BuildData& building : city.Buildings) {
        buildings.push_back({{"id", building.Id},
                             {"lv", building.Level},
                             {"ts", building.BuildTimestamp},
                             {"ct", building.LastClaimCoinTime}});
    }
    return {{"id", city.CityId}, {"buildings", buildings}};
}

// Pairs by position, not by Id, so the buildings must stand in id order. Fewer buildings than
// configured are accepted; more would index past the settings.
void LinkBuildings(CityData& city, const CityConfig& config) {
    if (city.Buildings.size() > config.UnlockSetting.size()) {
        throw std::runtime_error(fmt::format("city {} has buildings that are not configured", city.CityId));
    }
    for (size_t i = 0; i < city.Buildings.size(); ++i) {
        city.Buildings[i].City = &city;
        city.Buildings[i].UnlockSetting = &config.UnlockSetting[i];
    }
    // A city without buildings counts as full at once, and pays nothing.
    city.Reward = city.Buildings.empty() ? 0 : config.CityReward;
}

}  // namespace

AllCityData AllCityData::MakeDefault(std::span<const CityConfig> configs) {
    AllCityData data{.Version = CURRENT_VERSION};
    data.AddMissingCities(configs);
    return data;
}

std::unique_ptr<CityData> AllCityData::MakeDefaultCityData(const CityConfig& config) {
    auto city = std::make_unique<CityData>();
    city->CityId = config.CityId;
    city->Reward = config.CityReward;
    for (const BuildSetting& setting : config.UnlockSetting) {
        // The size before the push serves as the id, so ids run from 0 without gaps.
        city->Buildings.push_back({.Id = static_cast<int>(city->Buildings.size()), .UnlockSetting = &setting});
    }
    return city;
}

CityData* AllCityData::GetCity(int id) const {
    const std::unique_ptr<CityData>* city = Cities.Find(id);
    return city != nullptr ? city->get() : nullptr;
}

void AllCityData::AddMissingCities(std::span<const CityConfig> configs) {
    for (const CityConfig& config : configs) {
        if (GetCity(config.CityId) == nullptr) Cities.Set(config.CityId, MakeDefaultCityData(config));
    }
}

// Ids index the configuration directly. City 0 has no predecessor and gets a null Previous, so no
// other city holds it back. The method is const yet changes the records, as the map holds only
// pointers to them.
void AllCityData::Link(std::span<const CityConfig> configs) const {
    for (const auto& [id, city] : Cities) {
        if (id < 0 || id >= std::ssize(configs)) throw std::runtime_error(fmt::format("city {} is not configured", id));
        LinkBuildings(*city, configs[id]);
        city->Previous = GetCity(id - 1);
        city->Refresh();
    }
}

void to_json(Json& json, const AllCityData& data) {
    Json cities = Json::object();
    for (const auto& [id, city] : data.Cities) {
        cities[std::to_string(id)] = WriteCity(*city);
    }
    json = {{"v", data.Version}, {"cities", cities}};
}
