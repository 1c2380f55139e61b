#pragma once

#include <string_view>

#include "vendors/RemoteValue.h"

/// The game's own keys of the remote configuration. Those of the ad plugin are in `WexRemoteConfigKeys`.
namespace RemoteConfigKeys {

/// The first level index with interstitials.
inline constexpr std::string_view FIRST_INTERSTITIAL = "first_interstitial";
// Seconds since the last ad; a negative value closes the placement.
inline constexpr std::string_view INTERSTITIAL_INTERVAL_ENTER = "interstitial_interval_enter";
inline constexpr std::string_view INTERSTITIAL_INTERVAL_DONE = "interstitial_interval_done";
inline constexpr std::string_view INTERSTITIAL_INTERVAL_RETRY = "interstitial_interval_retry";
/// The classic level numbers after which a rating is asked for, joined by commas.
inline constexpr std::string_view RATE_SHOW = "rate_interval";
inline constexpr std::string_view OPEN_AD_PLATFORM = "ad_open";
inline constexpr std::string_view OPEN_AD_BG_INTERVAL = "ad_open_bg_interval";

RemoteValues GetDefaultValues();
void AddProjectDefaultValues(RemoteValues& values);

}  // namespace RemoteConfigKeys
