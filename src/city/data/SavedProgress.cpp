/*
 * Turns the JSON of a save file into progress that fits the configuration. Read checks the root
 * and the version, ReadCity files each city, PlaceBuildings gives every building its slot, and
 * ReadBuilding and ReadLevel check single values. Of these checks, only those of the root and the
 * version throw; other damage is dropped or replaced and, the two times aside, noted by Mend. The
 * records come back without their links, so AllCityData::Link must follow before their rules are
 * used.
 */
#include "city/data/SavedProgress.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/storage/WholeNumber.h"

namespace {

using Json = nlohmann::ordered_json;

/// None for a value that is there but is no whole number of the type.
template <class Number>
std::optional<Number> NumberAt(const Json& object, const char* key) {
    const auto value = object.find(key);
    // A missing key gives 0, not none, so callers can tell it from a damaged value.
    return value == object.end() ? std::optional<Number>(0) : Engine::WholeNumber<Number>(*value);
}

/// Reads one save file against the configuration, noting what it has to mend.
class Reader {
public:
    explicit Reader(std::span<const CityConfig> configs) : _configs(configs) {}

    // The result is moved out at the end, so a Reader serves for one Read.
    SavedProgress Read(const Json& json) {
        if (!json.is_object()) throw std::runtime_error("it is no JSON object");
        const std::optional<int> version = NumberAt<int>(json, "v");
        // A missing version arrives here as 0 and is turned away with the damaged ones.
        if (!version || *version <= 0) throw std::runtime_error("it has no version");
        _saved.Data.Version = *version;

        const auto cities = json.find("cities");
        if (cities == json.end() || !cities->is_object()) {
            Mend("it lists no cities");
            return std::move(_saved);
        }
        for (const auto& [name, city] : cities->items()) {
            ReadCity(name, city);
        }
        return std::move(_saved);
    }

private:
    template <class... Args>
    void Mend(fmt::format_string<Args...> format, Args&&... args) {
        _saved.Repairs.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    void ReadCity(const std::string& name, const Json& json) {
        const std::optional<int> id = json.is_object() ? NumberAt<int>(json, "id") : std::nullopt;
        // The key must be the id exactly as to_string writes it: "01" with id 1 fails. A city
        // without an id counts as 0 and passes only under "0".
        if (!id || name != std::to_string(*id)) return Mend("city \"{}\" cannot be read", name);
        if (*id < 0 || *id >= std::ssize(_configs)) return Mend("city {} is not configured", *id);

        auto city = std::make_unique<CityData>();
        city->CityId = *id;
        const auto buildings = json.find("buildings");
        // Without a list, every building counts as missing, which makes one repair for the city.
        static const Json NO_BUILDINGS = Json::array();
        const bool hasList = buildings != json.end() && buildings->is_array();
        city->Buildings = PlaceBuildings(*id, hasList ? *buildings : NO_BUILDINGS);
        _saved.Data.Cities.Set(*id, std::move(city));
    }

    /// Every configured building of the city, in the order of their ids.
    std::vector<BuildData> PlaceBuildings(int cityId, const Json& list) {
        const std::vector<BuildSetting>& settings = _configs[static_cast<size_t>(cityId)].UnlockSetting;
        // One slot per configured building, so the result has the length and order by which Link
        // pairs records with settings.
        std::vector<std::optional<BuildData>> placed(settings.size());
        bool isInOrder = true;
        for (size_t position = 0; position < list.size(); ++position) {
            std::optional<BuildData> building = ReadBuilding(cityId, position, list[position]);
            if (!building) continue;
            isInOrder = isInOrder && std::cmp_equal(building->Id, position);
            std::optional<BuildData>& place = placed[static_cast<size_t>(building->Id)];
            if (place) {
                Mend("city {} has building {} twice", cityId, building->Id);
            } else {
                place = building;
            }
        }

        std::vector<BuildData> buildings;
        buildings.reserve(placed.size());
        for (size_t id = 0; id < placed.size(); ++id) {
            buildings.push_back(placed[id].value_or(BuildData{.Id = static_cast<int>(id)}));
        }
        const auto missing = std::ranges::count_if(placed, [](const auto& place) { return !place; });
        if (missing > 0) Mend("city {} misses {} of its buildings", cityId, missing);
        // With as many records as buildings and none missing, none was dropped either.
        if (missing == 0 && list.size() == settings.size() && !isInOrder) {
            // Ids 1, 0 for two buildings get here; ids 1, 1 do not, as the repeat and the gap have
            // been noted already.
            Mend("the buildings of city {} are out of order", cityId);
        }
        return buildings;
    }

    /// None for one that cannot be placed.
    std::optional<BuildData> ReadBuilding(int cityId, size_t position, const Json& json) {
        const std::vector<BuildSetting>& settings = _configs[static_cast<size_t>(cityId)].UnlockSetting;
        const std::optional<int> id = json.is_object() ? NumberAt<int>(json, "id") : std::nullopt;
        if (!id) {
            Mend("record {} of the buildings of city {} cannot be read", position, cityId);
            return std::nullopt;
        }
        // Checked before the id is used as an index, both below and in PlaceBuildings.
        if (*id < 0 || *id >= std::ssize(settings)) {
            Mend("building {} of city {} is not configured", *id, cityId);
            return std::nullopt;
        }
        return BuildData{
            .Id = *id,
            .Level = ReadLevel(cityId, *id, json, settings[static_cast<size_t>(*id)].GetMaxLevel()),
            .BuildTimestamp = NumberAt<int>(json, "ts").value_or(0),
            .LastClaimCoinTime = NumberAt<int64_t>(json, "ct").value_or(0),
        };
    }

    int ReadLevel(int cityId, int id, const Json& building, int maxLevel) {
        const auto value = building.find("lv");
        if (value == building.end()) return 0;
        // Read as a double, so that a number too large for int can still be clamped. NaN stands
        // for anything but a number and is caught by the next test, as it is unequal to itself.
        const double level = value->is_number() ? value->get<double>() : NAN;
        if (std::trunc(level) != level) {
            Mend("building {} of city {} has a level that is no whole number", id, cityId);
            return 0;
        }
        // With a last level of 5, 7 becomes 5 and -1 becomes 0, each with a repair; 2.0 passes as
        // 2.
        const double inRange = std::clamp(level, 0.0, static_cast<double>(maxLevel));
        if (inRange != level) Mend("building {} of city {} has level {}, not 0 to {}", id, cityId, level, maxLevel);
        return static_cast<int>(inRange);
    }

    std::span<const CityConfig> _configs;
    SavedProgress _saved;
};

}  // namespace

SavedProgress SavedProgress::Read(const Json& json, std::span<const CityConfig> configs) {
    return Reader(configs).Read(json);
}
