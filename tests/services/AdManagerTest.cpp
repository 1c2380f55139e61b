/*
 * Drives the ad manager by a set clock and reported plugin messages, and checks the calls that the
 * recording plugin gets back. StartAds brings the managers to the point where the ad SDK has
 * reported itself ready. From there AskAt requests an interstitial at a chosen second, and
 * AskForVideo requests a rewarded video whose outcome lands in `answers`. The plugin's list of
 * ready units decides whether an ad can be shown, so tests change it between steps.
 */
#include <span>

#include "AdServicesTest.h"
#include "shell/scenes/SceneUtils.h"
#include "shell/ui/Panel.h"

namespace {

using namespace Engine;
using testing::Contains;
using testing::IsSupersetOf;

constexpr int64_t NOW = 1'800'000'000;

class AdManagerTest : public AdServicesTest {
protected:
    // Drops the calls made while starting, then reports the SDK as ready and keeps the manager's
    // reaction in `afterSdkStart`. Afterwards an interstitial is ready but a rewarded video is
    // not, so a video request begins by waiting.
    void StartAds(const LocalRemoteConfig::Values& remoteValues = {}) {
        Launch(remoteValues);
        ReleaseFirebase();
        plugin->TakeCalls();
        plugin->Report("SdkInitialized");
        afterSdkStart = plugin->TakeCalls();
        plugin->readyUnits = {"inter"};
    }

    // Earlier calls are thrown away first, so the result holds just what this request caused. The
    // clock stays at the new time afterwards.
    std::vector<std::string> AskAt(int64_t seconds, AdUnit unit) const {
        Clock::SetUnixSeconds(NOW + seconds);
        plugin->TakeCalls();
        Managers::Ads()->ShowInterstitial(unit);
        return plugin->TakeCalls();
    }

    // A request that is never answered adds nothing, so tests can tell "not yet" from a false.
    void AskForVideo(Owner owner) {
        Managers::Ads()->ShowRewardVideo(AdUnit::DoubleBox, owner, [this](bool isPaid) { answers.push_back(isPaid); });
    }

    std::vector<std::string> afterSdkStart;
    std::vector<bool> answers;
};

TEST_F(AdManagerTest, ThePluginIsStartedAndThenToldTheFetchedValues) {
    Launch({{"s_ad_top30percent", "0.25"}, {"adsdk_keyword_type", "3"}});
    RunSettled(1);
    // The plugin hears nothing while the Firebase check is unanswered, even after the frames have
    // run.
    EXPECT_THAT(plugin->TakeCalls(), IsEmpty());

    ReleaseFirebase();
    const std::vector<std::string> calls = plugin->TakeCalls();
    ASSERT_EQ(calls.size(), 20U);
    // Order matters at both ends of the list: the platform must be set before the SDK starts, and
    // the fetched values close the sequence. The tokens may come anywhere.
    EXPECT_THAT(std::span(calls).first(2), ElementsAre("setDefaultMediationPlatform(0)", "initializeSdk()"));
    EXPECT_THAT(calls, IsSupersetOf({"tokenOfTop20(top020)", "tokenOfAdImpressionRevenue(impres)"}));
    // The two launch values show up as the third top value, 0.25, and as keyword type 3. The other
    // numbers are expected without the test giving them.
    EXPECT_THAT(std::span(calls).last(7),
                ElementsAre("initialize(object, app)", "setTopValues(0.40, 0.30, 0.25, 0.10, 0.08, 0.05)",
                            "setEventLevel(0)", "setDepthUserLevel(400)", "setAllowedKeywordType(3)",
                            "setAdLtvMedium(0.50)", "setAdLtvHigh(2.00)"));
}

TEST_F(AdManagerTest, ThePlatformComesFromAnEarlierFetch) {
    Launch({{"ad_md_style", "1"}});
    // Fetching straight through the client makes the value active before the check is answered, as
    // if an earlier run had fetched it. Without this the manager would choose its platform before
    // its own fetch could deliver the value.
    firebase->RemoteConfig().FetchAndActivate([] {});
    RunSettled(1);
    ReleaseFirebase();
    EXPECT_EQ(plugin->TakeCalls().at(0), "setDefaultMediationPlatform(1)");
    EXPECT_EQ(log.Count("Using mediation: Admob"), 1);
}

TEST_F(AdManagerTest, TheLevelGateHoldsBackInterstitialsAndAppOpenAds) {
    StartAds();
    EXPECT_EQ(afterSdkStart.back(), "initialize(object, admobOpen, maxOpen)");
    // The question arrives as a message, by name, to the manager's scene object, and the answer
    // comes back as a plugin call.
    const auto askRestriction = [this] {
        Scene::Find("AdManager")->SendMessage("CheckOpenAdRestriction");
        return plugin->TakeCalls();
    };
    // With no remote value given, the gate stands at 5: puzzle index 4 is held back for both kinds
    // of ad, and 5 lets both through.
    Managers::UserData()->SetCurrentPuzzleIndex(4);
    EXPECT_THAT(AskAt(0, AdUnit::GameEnter), IsEmpty());
    EXPECT_EQ(log.Count("Interstitial not show due to frq control"), 1);
    EXPECT_THAT(askRestriction(), ElementsAre("setIntResult(4)"));

    Managers::UserData()->SetCurrentPuzzleIndex(5);
    EXPECT_THAT(AskAt(0, AdUnit::GameEnter), ElementsAre("showInterstitial(inter, GameEnter)"));
    EXPECT_THAT(askRestriction(), ElementsAre("setIntResult(0)"));
}

TEST_F(AdManagerTest, EveryAdRestartsTheIntervalButAnUnloadedOneDoesNot) {
    // A first_interstitial of 0 opens the level gate, so that only the interval is left to hold
    // back GameEnter. The GameFinish request shows nothing and does not start the interval either,
    // since GameEnter succeeds in the same second.
    StartAds({{"first_interstitial", "0"}, {"interstitial_interval_done", "-1"}});
    const auto shows = ElementsAre(testing::StartsWith("showInterstitial"));
    EXPECT_THAT(AskAt(0, AdUnit::GameFinish), IsEmpty());
    EXPECT_THAT(AskAt(0, AdUnit::GameEnter), shows);
    EXPECT_THAT(AskAt(0, AdUnit::AddCoins), IsEmpty());
    // More than 60 seconds must pass after a show: second 60 is still refused, second 61 is not.
    EXPECT_THAT(AskAt(60, AdUnit::GameEnter), IsEmpty());
    EXPECT_THAT(AskAt(61, AdUnit::GameEnter), shows);

    // The last show was at 61, so requests at 260 and 460 would pass if the close at 200 and the
    // video at 400 had not restarted the interval.
    for (const auto& [time, message] : {std::pair{200, "InterstitialClosed"}, {400, "RvDisplayed"}}) {
        Clock::SetUnixSeconds(NOW + time);
        plugin->Report(message, "any");
        EXPECT_THAT(AskAt(time + 60, AdUnit::GameRestart), IsEmpty()) << message;
    }

    plugin->readyUnits.clear();
    // The interval is over by now, so only readiness stands in the way. The second request in the
    // same second succeeds, which proves that the failed one did not restart the interval.
    EXPECT_THAT(AskAt(500, AdUnit::GameEnter), ElementsAre("reportShowAdLimitedByClient(inter, null, NotReady)"));
    plugin->readyUnits = {"inter"};
    EXPECT_THAT(AskAt(500, AdUnit::GameEnter), shows);
}

TEST_F(AdManagerTest, ListenersHearAnInterstitialComeAndGo) {
    StartAds();
    std::string heard;
    Managers::Ads()->OnEventHandler_InterstitialShownCallBack.Connect({}, [&] { heard += "shown "; });
    Managers::Ads()->OnEventHandler_InterstitialClosedCallBack.Connect({}, [&] { heard += "closed"; });
    plugin->Report("InterstitialDisplayed", "inter");
    plugin->Report("InterstitialClosed", "inter");
    EXPECT_EQ(heard, "shown closed");
}

TEST_F(AdManagerTest, AVideoIsLookedForEightTimes) {
    StartAds();
    AskForVideo(canvas);
    EXPECT_THAT(plugin->TakeCalls(), ElementsAre("loadRv(rv, null)"));
    // The looks are a second apart, so a video that becomes ready at 6.5 is found before 7.5.
    RunSeconds(6.5);
    plugin->readyUnits = {"rv"};
    RunSeconds(1);
    EXPECT_THAT(plugin->TakeCalls(), ElementsAre("showRv(rv, DoubleBox)"));
    EXPECT_EQ(Panel::ShowingCount(), 0);

    plugin->readyUnits.clear();
    AskForVideo(canvas);
    RunSeconds(7.5);
    plugin->readyUnits = {"rv"};
    // Empty for both requests: the first video was shown but never reported as rewarded or closed,
    // and the second request still waits. The video that became ready at 7.5 is too late, as the
    // last look is over and only the false answer follows.
    EXPECT_THAT(answers, IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(log.Count("wait a second and retry 7"), 1);
}

TEST_F(AdManagerTest, ALaterRequestTakesThePlaceOfOneThatStillWaits) {
    StartAds();
    AskForVideo(canvas);
    RunSeconds(0.5);
    AskForVideo(canvas);
    RunSeconds(0.1);
    // Both requests wait, yet they must not stack two waiting panels.
    EXPECT_EQ(Panel::ShowingCount(), 1);

    plugin->TakeCalls();
    plugin->readyUnits = {"rv"};
    RunSeconds(2);
    EXPECT_THAT(plugin->TakeCalls(), ElementsAre("showRv(rv, DoubleBox)"));
    // The single false belongs to the replaced request. The later one has its video on show and no
    // outcome yet.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(Panel::ShowingCount(), 0);
}

TEST_F(AdManagerTest, AVideoThatArrivesAsTheSceneIsLeftIsNotShown) {
    StartAds();
    AskForVideo(canvas);
    RunSeconds(0.5);
    Utils::LoadSceneAsync(*Managers::Ads(), Utils::CITY_SCENE_NAME);
    plugin->TakeCalls();
    plugin->readyUnits = {"rv"};
    // The next look falls due at second 1, within this stretch from 0.5 to 1.2, when the video is
    // ready but the scene is already being left.
    RunSeconds(0.7);
    EXPECT_THAT(plugin->TakeCalls(), IsEmpty());
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdManagerTest, ACallerThatIsGoneGetsNeitherVideoNorCallback) {
    StartAds();
    Ref<SceneObject> caller = SceneObject::Create("Waiting");
    AskForVideo(caller);
    caller->DestroyNow();
    plugin->readyUnits = {"rv"};
    // Long enough for the next look, which would have found the video had the caller still been
    // there.
    RunSeconds(1.5);
    EXPECT_THAT(plugin->TakeCalls(), ElementsAre("loadRv(rv, null)"));
    EXPECT_EQ(Panel::ShowingCount(), 0);

    caller = SceneObject::Create("Watching");
    AskForVideo(caller);
    // A unit that is ready is shown at once, without a load call or a wait.
    EXPECT_THAT(plugin->TakeCalls(), ElementsAre("showRv(rv, DoubleBox)"));
    caller->DestroyNow();
    plugin->Report("RvRewarded", "rv");
    plugin->Report("RvClosed", "rv");
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(AdManagerTest, AStoredChoiceIsPassedOnWithoutAsking) {
    plugin->needsConsent = true;
    // Stored before the managers start, so that the choice is already there when the SDK reports
    // itself ready.
    Preferences::SetInt("GdprStatus", static_cast<int>(GDPRStatus::Rejected));
    StartAds();
    EXPECT_THAT(afterSdkStart, Contains("setHasUserConsent(false)"));
    EXPECT_FALSE(Managers::Ads()->ShowPendingGdprDialog(canvas));
}

TEST_F(AdManagerTest, AcceptingTheNoticeTellsThePlugin) {
    plugin->needsConsent = true;
    StartAds();
    // With no stored choice the notice is still pending, so this opens it and returns true.
    ASSERT_TRUE(Managers::Ads()->ShowPendingGdprDialog(canvas));
    Click(*canvas, "GdprPanel/SafeArea/Bg/ContentButtons/AcceptBtn");
    EXPECT_THAT(plugin->TakeCalls(), ElementsAre("setHasUserConsent(true)"));
    EXPECT_EQ(Managers::UserData()->GdprStatus(), GDPRStatus::Accepted);
}

}  // namespace
