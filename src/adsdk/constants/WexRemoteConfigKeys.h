/*
 * Gathers the names under which remote settings are looked up, together with a table of suggested
 * values for them. The texts have to match the configuration exactly: a constant can be renamed
 * freely, but a changed text no longer finds its value.
 */
#pragma once

#include <string_view>

#include "vendors/RemoteValue.h"

/// The keys of the remote configuration that steer the ad plugin.
namespace WexSdk::Scripts::Constants::WexRemoteConfigKeys {

// The suggested values fall as the percentage grows, from 0.4 for Top10 to 0.05 for Top60.
inline constexpr std::string_view AdValueRemoteConfigTop10 = "s_ad_top10percent";
inline constexpr std::string_view AdValueRemoteConfigTop20 = "s_ad_top20percent";
inline constexpr std::string_view AdValueRemoteConfigTop30 = "s_ad_top30percent";
inline constexpr std::string_view AdValueRemoteConfigTop40 = "s_ad_top40percent";
inline constexpr std::string_view AdValueRemoteConfigTop50 = "s_ad_top50percent";
inline constexpr std::string_view AdValueRemoteConfigTop60 = "s_ad_top60percent";
inline constexpr std::string_view AdSdkEventLevel = "adsdk_log_level";
inline constexpr std::string_view AdMediationPlatform = "ad_md_style";
inline constexpr std::string_view AdSdkKeywordType = "adsdk_keyword_type";
// Mixed case, unlike its neighbours, and part of the key.
inline constexpr std::string_view DepthUserLevel = "DepthUserLevel";
inline constexpr std::string_view AdSdkLtvMedium = "adsdk_ltv_medium";
inline constexpr std::string_view AdSdkLtvHigh = "adsdk_ltv_high";
inline constexpr std::string_view AdSdkDaysOfNewUser = "adsdk_days_of_new_user";
inline constexpr std::string_view AdSdkUacCampaign = "adsdk_uac_campaign";

/// Advice only: the defaults in force are the game's.
const RemoteValues& RecommendedDefaultValues();

}  // namespace WexSdk::Scripts::Constants::WexRemoteConfigKeys
