/*
 * Takes a snapshot of the player's progress and prices what was bought, from the managers of the
 * running game. Skins and buildings are valued from their own price settings, independently of the
 * count of coins spent, which is what makes the two comparable.
 */
#include "play/soak/Holdings.h"

#include <numeric>

#include "city/BuildManager.h"
#include "shell/Managers.h"
#include "shell/player/UserDataManager.h"
#include "skins/SkinManager.h"

namespace {

int WorthOfBought(SkinType type) {
    int worth = 0;
    for (int index = 0; index < Managers::Skin()->GetSkinCount(type); ++index) {
        const SkinInfo& skin = *Managers::Skin()->GetSkinInfoByIndex(type, index);
        // The condition is a price only for skins that are sold for coins. Others, such as awards,
        // add nothing.
        if (skin.UnlockWay == UnlockSkinWay::Coin && skin.IsUnlocked()) worth += skin.UnlockCondition;
    }
    return worth;
}

}  // namespace

Holdings Holdings::Now() {
    const UserDataManager& player = *Managers::UserData();
    Holdings holdings{
        .level = player.CurrentPuzzleIndex(),
        .coinsEarned = player.Coins() + player.CumulativeCoinsUsed(),
        .coinsSpent = player.CumulativeCoinsUsed(),
        .skinsWorth = WorthOfBought(SkinType::Car) + WorthOfBought(SkinType::Exhaust) + WorthOfBought(SkinType::Theme),
    };
    for (const auto& [id, city] : Managers::Build()->GetAllCities()) {
        if (city->IsFull()) ++holdings.completedCities;
        for (const BuildData& building : city->Buildings) {
            // Adds up the prices of the levels reached: level 2 with prices 100, 200 and 300 is
            // worth 300, and level 0 is worth nothing.
            const auto prices = building.UnlockSetting->UpgradeCoinCount.begin();
            holdings.buildingsWorth += std::accumulate(prices, prices + building.Level, 0);
        }
    }
    return holdings;
}
