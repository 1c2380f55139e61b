#pragma once

#include <cstdint>

class CityData;
struct BuildSetting;

/// Built; not built but for sale; not yet available.
enum class BuildState { Unlock, CanBuy, Lock };

/// The player's progress on one building. Its rules need the two links, which AllCityData::Link sets.
struct BuildData {
    int Id = 0;
    /// 0 until it is built.
    int Level = 0;
    /// These two are only carried through the save file.
    int BuildTimestamp = 0;
    int64_t LastClaimCoinTime = 0;

    const BuildSetting* UnlockSetting = nullptr;
    CityData* City = nullptr;

    int GetMaxLevel() const;
    bool IsMaxLevel() const { return Level >= GetMaxLevel(); }
    /// Of the next level; 0 at the last.
    int GetUpgradePrice() const;
    BuildState GetState() const;
    bool IsLocked() const { return GetState() == BuildState::Lock; }
    /// How many buildings of its city must be at their last level before it is for sale.
    int GetCountOfTargetUnlock() const;
};
