#pragma once

#include "framework/enums/EnumType.h"

/// What things pay and cost, in coins.
namespace CoinValues {

inline constexpr int InitialCoins = 20;
inline constexpr int SkipClassic = 30;
inline constexpr int BossRevive = 30;
inline constexpr int SmallBoxReward = 20;
inline constexpr int MiddleBoxReward = 30;
inline constexpr int BigBoxReward = 50;
inline constexpr int BossReward = 50;
inline constexpr int RewardVideo = 30;

}  // namespace CoinValues

/// Why coins were added. The name is sent with the event "token_get".
enum class CoinEarnWay { Cheat, Box, BoxVideo, Boss, Classic, RewardVideo, FinishCity };
DESCRIBE_ENUM(CoinEarnWay, Cheat, Box, BoxVideo, Boss, Classic, RewardVideo, FinishCity)

/// Why coins were spent. The name is sent with the event "token_used".
enum class CoinUseWay { Cheat, Skip, Revive, BuyExhaustSkin, BuyCarSkin, BuyTheme, UpgradeBuild };
DESCRIBE_ENUM(CoinUseWay, Cheat, Skip, Revive, BuyExhaustSkin, BuyCarSkin, BuyTheme, UpgradeBuild)

/// Hears of every change of the balance. It must be removed from the player data before it is destroyed.
class CoinListener {
public:
    virtual void OnCoinChanged() = 0;

protected:
    ~CoinListener() = default;
};
