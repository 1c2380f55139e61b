#pragma once

#include "framework/enums/EnumType.h"

/// The places in the game that ask for an ad. The name is sent to the ad plugin as the placement.
enum class AdUnit { GameEnter, GameFinish, GameRestart, PuzzleRevive, AddCoins, DoubleBox };
DESCRIBE_ENUM(AdUnit, GameEnter, GameFinish, GameRestart, PuzzleRevive, AddCoins, DoubleBox)
