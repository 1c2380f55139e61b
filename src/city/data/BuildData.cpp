/*
 * Works out a building's price and state from its level, its setting and its city.
 */
#include "city/data/BuildData.h"

#include "city/data/CityConfig.h"
#include "city/data/CityData.h"

namespace {

/// Buildings come up for sale this many at a time.
constexpr int GROUP_SIZE = 3;

}  // namespace

int BuildData::GetMaxLevel() const {
    return UnlockSetting->GetMaxLevel();
}

int BuildData::GetUpgradePrice() const {
    // The check for the last level keeps the index inside the price list.
    return IsMaxLevel() ? 0 : UnlockSetting->UpgradeCoinCount.at(Level);
}

BuildState BuildData::GetState() const {
    if (Level > 0) return BuildState::Unlock;
    if (City->Previous != nullptr && !City->Previous->IsFull()) return BuildState::Lock;
    return City->GetCountOfMaxLevelBuildings() < GetCountOfTargetUnlock() ? BuildState::Lock : BuildState::CanBuy;
}

int BuildData::GetCountOfTargetUnlock() const {
    // Integer division rounds down to the group's first id: buildings 0 to 2 need 0 others at
    // their last level, 3 to 5 need 3.
    return Id / GROUP_SIZE * GROUP_SIZE;
}
