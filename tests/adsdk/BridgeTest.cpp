/*
 * Checks how the static calls of the bridge reach the plugin, by comparing the text of the
 * recorded calls, and what the bridge answers from the plugin's state. The recording plugin is set
 * up per test: its platform number and its presence are changed to see which units and answers
 * follow.
 */
#include "AdSdkTest.h"
#include "adsdk/bridges/WexAdjustTokens.h"

namespace {

using BridgeTest = AdSdkTest;

// Sets the tokens in the reverse of the order that the plugin's builder gets them in. The expected
// run from a to h thus shows that the bridge imposes its own order, not that of the setters.
WexAdjustTokens::Builder AllTokens() {
    return WexAdjustTokens::Builder()
        .TokenOfTotalAdsRevenue001("h")
        .TokenOfAdImpressionRevenue("g")
        .TokenOfTop60("f")
        .TokenOfTop50("e")
        .TokenOfTop40("d")
        .TokenOfTop30("c")
        .TokenOfTop20("b")
        .TokenOfTop10("a");
}

TEST_F(BridgeTest, ArgumentsTravelInThePluginsOrderAndCodes) {
    // The last two arguments swap places on the way: the plugin gets "GameFinish" before "Ad Not
    // Ready".
    WexSdkAndroid::ReportShowAdLimitedByClient("id", "Ad Not Ready", "GameFinish");
    WexSdkAndroid::LoadBanner("id", AdPosition::BottomCenter, {});
    WexSdkAndroid::LoadMRec("id", AdPosition::TopRight, "here");
    // No position has the value 9, and the plugin gets 0 for it, the same code as for
    // BottomCenter. The absent last argument travels as null.
    WexSdkAndroid::LoadMRec("id", static_cast<AdPosition>(9), {});
    WexSdkAndroid::SwitchMediation(Mediation::Admob);
    EXPECT_THAT(Calls(),
                ElementsAre("reportShowAdLimitedByClient(id, GameFinish, Ad Not Ready)", "loadBanner(id, 0, null)",
                            "loadMRec(id, 8, here)", "loadMRec(id, 0, null)", "switchMediationPlatform(1)"));
    EXPECT_EQ(Extensions::ToInt(CountedEvent::Top60), 6);
    // The code is not the enumerator's own value: Top60 gives 6, but the enumerator cast from 6 is
    // unknown and gives -1.
    EXPECT_EQ(Extensions::ToInt(static_cast<CountedEvent>(6)), -1);
}

TEST_F(BridgeTest, KeywordsOutOfRangeAreSentAndLoggedOnlyWhileTheLogIsOn) {
    // -1 is out of range as well, but the log is still off, so the one line expected below comes
    // from 16. The 15 is the upper bound and still in range.
    WexSdkAndroid::SetAllowedKeywordType(-1);
    WexAdHandler::Instance().SetLoggerEnable(true);
    WexSdkAndroid::SetAllowedKeywordType(15);
    WexSdkAndroid::SetAllowedKeywordType(16);
    EXPECT_THAT(Calls(), ElementsAre("setAllowedKeywordType(-1)", "enableAdLog(true)", "setAllowedKeywordType(15)",
                                     "setAllowedKeywordType(16)"));
    EXPECT_THAT(log.Lines(), ElementsAre("Debug [WEX_AD_SDK] Types must be include in [0,15]"));
}

TEST_F(BridgeTest, TokensGoThroughThePluginsBuilderAndTheFirstMissingOneIsNamed) {
    WexSdkAndroid::SetAdjustTokens(AllTokens().Build());
    EXPECT_THAT(Calls(), ElementsAre("new(com.adsdk.android.ads.WexAdjustTokens$Builder)", "tokenOfTop10(a)",
                                     "tokenOfTop20(b)", "tokenOfTop30(c)", "tokenOfTop40(d)", "tokenOfTop50(e)",
                                     "tokenOfTop60(f)", "tokenOfAdImpressionRevenue(g)", "tokenOfTotalAdsRevenue001(h)",
                                     "build()", "setAdjustTokens(object)"));

    // With Top30 and Top60 both lacking, the message names Top30, which comes first in the
    // builder's order. The exception comes before any call to the plugin's builder is needed.
    EXPECT_THAT([] { AllTokens().TokenOfTop30("").TokenOfTop60("").Build(); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq("Lack of token for event:AdLTV_OneDay_Top30Percent")));
}

TEST_F(BridgeTest, UnitsFollowThePlatformThatThePluginReports) {
    // Platform 1 has a unit of its own, while 2 falls back to the one of platform 0. The lookup by
    // id has to lead back to the same ad type each time.
    for (const auto& [platform, id] : {std::pair{0, "rv"}, {1, "rv2"}, {2, "rv"}}) {
        plugin->platform = platform;
        EXPECT_EQ(AdConfig::GetAdData(AdType::RewardedVideo::MainRewarded)->Id, id);
        EXPECT_EQ(AdConfig::GetAdTypeById(id)->ToString(), "RewardedVideo_MainRewarded");
        // This unit is configured in the other array, and is found under none of the three
        // platforms.
        EXPECT_EQ(AdConfig::GetAdDataById(AdConfig::OppMediationAdUnitConfigArray().at(2)->Id), nullptr);
        EXPECT_EQ(AdConfig::GetAdData(AdType::MRec::Default), nullptr);
    }
}

TEST_F(BridgeTest, WithoutAPluginTheAnswersAreFixed) {
    // Each getter then has a fixed answer, such as -1 for a frequency and 0 for a value, and the
    // missing plugin is neither called nor logged as an error.
    plugin->hasAdPlugin = false;
    WexSdkAndroid::InitializeSdk();
    WexSdkAndroid::SetAdjustTokens(AllTokens().Build());
    EXPECT_EQ(WexSdkAndroid::GetMediation(), Mediation::Max);
    EXPECT_FALSE(WexSdkAndroid::IsRvReady("rv"));
    EXPECT_FALSE(WexSdkAndroid::ShouldShowConsentDialog());
    EXPECT_EQ(WexSdkAndroid::GetFrequencyOfEvent(CountedEvent::Top10), -1);
    EXPECT_EQ(WexSdkAndroid::GetLtAdValue(), 0);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
