#pragma once

#include <cstdint>

enum class SkinType : int32_t { Start = 0, Car = 0, Exhaust, Theme, End };

enum class UnlockSkinWay { Unknown, Level, Coin };

/// What the win panel's reward box gives.
enum class GameAwardType { Nothing, Coin, CarSkin, ThemeSkin };

struct UnlockConditionSetting {
    UnlockSkinWay Way = UnlockSkinWay::Unknown;
    /// The number of completed classic levels, or the price in coins.
    int UnlockCondition = -1;
};
