#pragma once

#include <string_view>

/// The ad-revenue events, which the plugin raises itself with the Adjust tokens that it is given.
namespace WexSdk::Scripts::Constants::WexAdEvents {

inline constexpr std::string_view EventTop10 = "AdLTV_OneDay_Top10Percent";
inline constexpr std::string_view EventTop20 = "AdLTV_OneDay_Top20Percent";
inline constexpr std::string_view EventTop30 = "AdLTV_OneDay_Top30Percent";
inline constexpr std::string_view EventTop40 = "AdLTV_OneDay_Top40Percent";
inline constexpr std::string_view EventTop50 = "AdLTV_OneDay_Top50Percent";
inline constexpr std::string_view EventTop60 = "AdLTV_OneDay_Top60Percent";
inline constexpr std::string_view EventADImpressionRevenue = "Ad_Impression_Revenue";
inline constexpr std::string_view EventTotalAdsRevenue = "Total_Ads_Revenue_001";

}  // namespace WexSdk::Scripts::Constants::WexAdEvents
