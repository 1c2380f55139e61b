#pragma once

#include <cstdint>

/// What a filled reward box gives.
enum class GameAwardType : int32_t { Nothing, Coin, CarSkin, ThemeSkin };
