/*
 * Counts a city's buildings by level; only the number of built ones is cached, so Refresh must
 * follow a change of level.
 */
#include "city/data/CityData.h"

#include <algorithm>

int CityData::UnlockCount() {
    if (!_unlockCount) Refresh();
    return *_unlockCount;
}

void CityData::Refresh() {
    const auto isBuilt = [](const BuildData& building) { return building.Level > 0; };
    _unlockCount = static_cast<int>(std::ranges::count_if(Buildings, isBuilt));
}

int CityData::GetCountOfMaxLevelBuildings() const {
    return static_cast<int>(std::ranges::count_if(Buildings, &BuildData::IsMaxLevel));
}

bool CityData::IsFull() const {
    // Also true for a city without buildings.
    return std::ranges::all_of(Buildings, &BuildData::IsMaxLevel);
}
