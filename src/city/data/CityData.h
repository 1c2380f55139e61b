#pragma once

#include <optional>
#include <vector>

#include "city/data/BuildData.h"

/// The player's progress in one city. Only its id and its buildings are saved.
class CityData {
public:
    int CityId = 0;
    /// In the order of their ids.
    std::vector<BuildData> Buildings;
    /// The coins paid when it is completed.
    int Reward = 0;
    /// The city that must be complete before anything is for sale here.
    const CityData* Previous = nullptr;

    /// How many buildings were built at the last Refresh.
    int UnlockCount();
    void Refresh();
    int GetCountOfMaxLevelBuildings() const;
    /// Whether every building is at its last level.
    bool IsFull() const;

private:
    std::optional<int> _unlockCount;
};
