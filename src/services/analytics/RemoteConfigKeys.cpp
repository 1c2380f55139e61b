/*
 * Builds the values that the remote configuration falls back on when the server has supplied none:
 * first those for the ad plugin, then the game's own on top.
 */
#include "services/analytics/RemoteConfigKeys.h"

#include "adsdk/constants/WexRemoteConfigKeys.h"

namespace RemoteConfigKeys {

RemoteValues GetDefaultValues() {
    using namespace WexSdk::Scripts::Constants::WexRemoteConfigKeys;
    RemoteValues values{
        {AdValueRemoteConfigTop10, 0.4},
        {AdValueRemoteConfigTop20, 0.3},
        {AdValueRemoteConfigTop30, 0.2},
        {AdValueRemoteConfigTop40, 0.1},
        {AdValueRemoteConfigTop50, 0.08},
        {AdValueRemoteConfigTop60, 0.05},
        {AdSdkEventLevel, 0},
        {AdMediationPlatform, 0},
        {DepthUserLevel, 400},
        {AdSdkKeywordType, 0},
        {AdSdkLtvMedium, 0.5},
        {AdSdkLtvHigh, 2.0},
        {OPEN_AD_PLATFORM, 0},
        {OPEN_AD_BG_INTERVAL, 0},
    };
    // Applied last, so that the project has the final say on a key that is set in both places, as
    // `OPEN_AD_PLATFORM` is.
    AddProjectDefaultValues(values);
    return values;
}

void AddProjectDefaultValues(RemoteValues& values) {
    constexpr int FIRST_LEVEL_WITH_ADS = 5;
    constexpr int INTERVAL_SECONDS = 60;

    values.Set(FIRST_INTERSTITIAL, FIRST_LEVEL_WITH_ADS);
    values.Set(INTERSTITIAL_INTERVAL_ENTER, INTERVAL_SECONDS);
    values.Set(INTERSTITIAL_INTERVAL_DONE, INTERVAL_SECONDS);
    values.Set(INTERSTITIAL_INTERVAL_RETRY, INTERVAL_SECONDS);
    // Kept as one text because it is a list: a rating is asked for after levels 8, 18 and 30.
    values.Set(RATE_SHOW, "8,18,30");
    values.Set(OPEN_AD_PLATFORM, 0);
}

}  // namespace RemoteConfigKeys
