#pragma once

#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "city/data/AllCityData.h"
#include "city/data/CityConfig.h"

/// The progress that a save file holds, and what had to be mended to read it.
///
/// A damaged file costs the player only what is damaged in it. Cities are filed under their ids, and a city that is no
/// record, is filed under another name than its id, or is not configured is left out (and starts again). A building
/// belongs where its id says: one that is not configured, or whose id an earlier one has taken, is dropped, and a
/// missing one is filled in with nothing built. A level is brought into the building's range, and one that is no whole
/// number reads as 0. As the file format has it, a number that is missing reads as 0; the two times, which nothing
/// reads, also read as 0 when they are damaged, and neither counts as mending.
struct SavedProgress {
    AllCityData Data;
    /// Empty when the file was taken exactly as it stands.
    std::vector<std::string> Repairs;

    /// Throws `std::runtime_error` for a file that is no JSON object or has no version above 0.
    static SavedProgress Read(const nlohmann::ordered_json& json, std::span<const CityConfig> configs);
};
