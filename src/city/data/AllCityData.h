#pragma once

#include <memory>
#include <span>

#include <nlohmann/json_fwd.hpp>

#include "city/data/CityConfig.h"
#include "city/data/CityData.h"
#include "framework/bases/OrderedDictionary.h"

/// The progress in all cities: the root of the save file. A city's record never moves, so it may be pointed at.
struct AllCityData {
    using CityMap = OrderedDictionary<int, std::unique_ptr<CityData>>;

    static constexpr int CURRENT_VERSION = 1;

    /// Every city with nothing built.
    static AllCityData MakeDefault(std::span<const CityConfig> configs);
    static std::unique_ptr<CityData> MakeDefaultCityData(const CityConfig& config);

    /// Null for an unknown id.
    CityData* GetCity(int id) const;
    /// Appends the configured cities that it lacks.
    void AddMissingCities(std::span<const CityConfig> configs);
    /// Ties the records to one another and to the configuration, which must outlive them.
    /// Throws for a city or building that is not configured.
    void Link(std::span<const CityConfig> configs) const;

    int Version = 0;
    CityMap Cities;
};

/// `SavedProgress::Read` reads it back.
void to_json(nlohmann::ordered_json& json, const AllCityData& data);
