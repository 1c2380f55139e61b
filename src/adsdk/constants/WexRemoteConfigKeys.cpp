/*
 * Holds the recommended values in one table that is built on the first call and then handed out by
 * reference.
 */
#include "adsdk/constants/WexRemoteConfigKeys.h"

namespace WexSdk::Scripts::Constants {

const RemoteValues& WexRemoteConfigKeys::RecommendedDefaultValues() {
    // AdSdkUacCampaign has no entry, so code that looks it up here must cope with its absence.
    static const RemoteValues VALUES{
        {AdValueRemoteConfigTop10, 0.4},
        {AdValueRemoteConfigTop20, 0.3},
        {AdValueRemoteConfigTop30, 0.2},
        {AdValueRemoteConfigTop40, 0.1},
        {AdValueRemoteConfigTop50, 0.08},
        {AdValueRemoteConfigTop60, 0.05},
        {AdSdkEventLevel, 0},
        {AdMediationPlatform, 0},
        {AdSdkKeywordType, 0},
        {DepthUserLevel, 400},
        {AdSdkLtvMedium, 0.5},
        {AdSdkLtvHigh, 2.0F},
        {AdSdkDaysOfNewUser, 1},
    };
    return VALUES;
}

}  // namespace WexSdk::Scripts::Constants
