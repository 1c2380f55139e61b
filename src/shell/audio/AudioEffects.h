/*
 * Names the sound effects as constants and gathers them in one array. The audio manager loads the
 * clips in that array at startup and later finds them by the same text, so each constant has to
 * match the name of its asset.
 */
#pragma once

#include <array>
#include <string_view>

/// The sound effects of the archive "common".
namespace AudioEffects {

inline constexpr std::string_view Click = "click";
inline constexpr std::string_view Engine = "engine";
inline constexpr std::string_view StartHorn = "start_horn";
inline constexpr std::string_view CarOut = "car_out";
inline constexpr std::string_view CarCrash = "car_crash";
inline constexpr std::string_view CarJump = "car_jump";
inline constexpr std::string_view CoinShow = "coin_show";
inline constexpr std::string_view Win = "win";
inline constexpr std::string_view Exp = "exp";
inline constexpr std::string_view LevelUp = "level_up";
inline constexpr std::string_view BoardOpen = "board_open";
inline constexpr std::string_view BoardClose = "board_close";
inline constexpr std::string_view CoinCollect = "coin_collect";
inline constexpr std::string_view BossBg = "boss_bg";
inline constexpr std::string_view CarGet = "car_get";
inline constexpr std::string_view TailGet = "tail_get";
inline constexpr std::string_view Firework = "firework";
inline constexpr std::string_view Man = "man";

// A new constant has to be added here as well: one left out is not loaded at startup, and asking
// for it by name then finds no effect. The size follows from the list, now 18.
inline constexpr std::array ALL{Click,       Engine, StartHorn, CarOut,  CarCrash,  CarJump,
                                CoinShow,    Win,    Exp,       LevelUp, BoardOpen, BoardClose,
                                CoinCollect, BossBg, CarGet,    TailGet, Firework,  Man};

}  // namespace AudioEffects
