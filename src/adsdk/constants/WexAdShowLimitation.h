#pragma once

#include <string_view>

/// Reasons that can be given to the plugin for holding an ad back.
namespace WexSdk::Scripts::Constants::WexAdShowLimitation {

inline constexpr std::string_view ADNotReady = "Ad Not Ready";
inline constexpr std::string_view RemoveAdsByPurchase = "Remove ads by purchasing";

}  // namespace WexSdk::Scripts::Constants::WexAdShowLimitation
