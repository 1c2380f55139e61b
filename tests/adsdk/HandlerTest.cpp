/*
 * Drives the WexAdHandler singleton from both ends: a test calls the handler and reports plugin
 * messages to it, then checks which plugin calls came out, which callbacks ran and what status a
 * unit has. The start-up order is InitSDK, the SdkInitialized message, a first banner result, then
 * the loads of the full-screen formats; Start runs through it for tests that begin later. Calls
 * hands over the plugin calls recorded since it was last asked, so a check covers one step and a
 * bare call discards what came before.
 */
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "AdSdkTest.h"
#include "engine/scene/Runtime.h"
#include "support/Eventually.h"

namespace {

constexpr const AdType* BANNER = AdType::Banner::Default;
constexpr const AdType* INTERSTITIAL = AdType::Interstitial::Default;
constexpr const AdType* VIDEO = AdType::RewardedVideo::MainRewarded;
constexpr auto Report = RecordingPlugins::Report;

class HandlerTest : public AdSdkTest {
protected:
    /// Up to where the full-screen formats are loading.
    void Start() {
        handler.InitSDK(true);
        Report("SdkInitialized", "");
        Report("BannerLoaded", "banner");
        // Drops the calls that start-up made, so that a test sees those of its own steps.
        Calls();
    }

    // Shows a video whose callback adds the caller's name and the outcome to `answers`, such as
    // "first paid".
    void ShowVideo(const std::string& caller) {
        plugin->readyUnits = {"rv"};
        handler.ShowAd(VIDEO, "AddCoins", [this, caller](bool isRewarded) {
            answers.push_back(caller + (isRewarded ? " paid" : " unpaid"));
        });
        // The unit counts as ready during ShowAd and no longer. A unit still ready would not be
        // loaded by a later trigger.
        plugin->readyUnits.clear();
    }

    // One test calls Reset and goes on through this reference, so Reset has to keep the instance
    // in place.
    WexAdHandler& handler = WexAdHandler::Instance();
    std::vector<std::string> answers;
};

TEST_F(HandlerTest, TheBannerLoadsFirstAndTheOthersAfterItsFirstResult) {
    plugin->readyUnits = {"inter"};
    handler.InitSDK(true);
    // Neither call may reach the plugin before SdkInitialized, and the interstitial does not count
    // as loaded although the plugin has it ready.
    handler.ShowAd(BANNER);
    handler.TriggerAd(VIDEO);
    EXPECT_FALSE(handler.IsAdLoaded(INTERSTITIAL));
    EXPECT_THAT(Calls(), ElementsAre("initializeSdk()"));

    Report("SdkInitialized", "");
    EXPECT_THAT(Calls(), ElementsAre("destroyBanner(banner2)", "destroyInterstitial(inter2)", "destroyRv(rv2)",
                                     "loadBanner(banner, 0, null)"));
    // A failure counts as a first result too, otherwise a missing banner would hold back the other
    // formats.
    Report("BannerLoadFailed", "banner");
    EXPECT_THAT(Calls(), ElementsAre("loadInterstitial(inter, null)", "loadRv(rv, null)"));

    // The video is now in a state from which it may load. If the second banner result started the
    // other formats again, another loadRv would show up below.
    Report("RvLoadFailed", "rv");
    handler.TriggerAd(BANNER);
    Report("BannerLoaded", "banner");
    handler.HideAd(BANNER);
    EXPECT_THAT(Calls(), ElementsAre("hideBanner(banner)"));
    EXPECT_TRUE(handler.IsAdLoaded(BANNER));
}

TEST_F(HandlerTest, WithAdsDisabledOnlyVideosLoadOrAreHeard) {
    handler.InitSDK(false);
    Report("SdkInitialized", "");
    // The video does not wait for a banner result here, since no banner is going to load.
    EXPECT_EQ(Calls().back(), "loadRv(rv, null)");
    Report("BannerLoaded", "banner");
    handler.TriggerAd(INTERSTITIAL);
    EXPECT_FALSE(handler.IsAdLoaded(BANNER));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(HandlerTest, RemovingAdsTakesTheBannerAwayAndKeepsVideos) {
    Start();
    handler.UpdateRemoveAdStatus();
    // The second call must add nothing: the banner is hidden and destroyed once.
    handler.UpdateRemoveAdStatus();
    Report("InterstitialClosed", "inter");
    Report("RvClosed", "rv");
    EXPECT_THAT(Calls(), ElementsAre("hideBanner(banner)", "destroyBanner(banner)", "loadRv(rv, null)"));
    // The closed interstitial was ignored, so its status is still the one that Start left.
    EXPECT_TRUE(handler.IsLoadingStatus("inter"));
}

TEST_F(HandlerTest, AUnitLoadsOnlyFromIdleShownOrFailed) {
    Start();
    using Setter = void (WexAdHandler::*)(const std::string&);
    // Pairs a status setter with the number of loads that a trigger then makes. A unit that is
    // loading, loaded or showing gives 0, which prevents a second request for the same ad.
    const std::pair<Setter, size_t> cases[] = {
        {&WexAdHandler::SetIdleStatus, 1},    {&WexAdHandler::SetLoadingStatus, 0},
        {&WexAdHandler::SetSuccessStatus, 0}, {&WexAdHandler::SetShowingStatus, 0},
        {&WexAdHandler::SetShownStatus, 1},   {&WexAdHandler::SetFailedStatus, 1}};
    for (const auto& [set, loads] : cases) {
        std::invoke(set, handler, "rv");
        handler.TriggerAd(VIDEO);
        EXPECT_EQ(Calls().size(), loads);
    }
    // Failed is a status that allows a load, so it is the plugin's ready ad that prevents one
    // here.
    plugin->readyUnits = {"rv"};
    handler.SetFailedStatus("rv");
    handler.TriggerAd(VIDEO);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(HandlerTest, TheLastCallerOfAVideoHearsOnceWhetherItPaid) {
    Start();
    ShowVideo("first");
    Report("RvRewarded", "rv");
    Report("RvClosed", "rv");
    EXPECT_THAT(Calls(), ElementsAre("showRv(rv, AddCoins)", "loadRv(rv, null)"));
    // The first caller was answered at the first close, so this one has nobody to tell.
    Report("RvClosed", "rv");

    ShowVideo("second");
    // Replaces the second caller, who gets no answer. The third is unpaid because the reward of
    // the first video does not carry over.
    ShowVideo("third");
    Report("RvClosed", "rv");
    EXPECT_THAT(answers, ElementsAre("first paid", "third unpaid"));
}

TEST_F(HandlerTest, ACallbackThatThrowsDoesNotStopTheNextLoad) {
    Start();
    handler.ShowAd(VIDEO, {}, [](bool /*isRewarded*/) { throw std::runtime_error("broken"); });
    Report("RvClosed", "rv");
    // The callback is given up even though it threw, so a second close logs no second error.
    Report("RvClosed", "rv");
    EXPECT_EQ(Calls().at(0), "loadRv(rv, null)");
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(HandlerTest, AFailedDisplayFailsAVideoButLeavesAnInterstitialShowing) {
    Start();
    ShowVideo("caller");
    Report("RvDisplayFailed", "rv");
    EXPECT_TRUE(handler.IsFailedStatus("rv"));
    // A failed display does not answer the caller, neither as paid nor as unpaid.
    EXPECT_THAT(answers, IsEmpty());

    plugin->readyUnits = {"inter"};
    handler.ShowAd(INTERSTITIAL, "GameEnter");
    Report("InterstitialDisplayFailed", "inter");
    Report("InterstitialOpened", "inter");
    EXPECT_TRUE(handler.IsShowingStatus("inter"));

    // Discards the calls up to here, so that the load below can be put down to the two messages
    // that follow.
    Calls();
    Report("InterstitialDisplayed", "inter");
    Report("InterstitialOpened", "inter");
    EXPECT_THAT(Calls(), ElementsAre("loadInterstitial(inter, null)"));
}

TEST_F(HandlerTest, EveryMessageRaisesItsOwnEventOncePerInit) {
    using H = WexAdHandler;
    Start();
    std::vector<std::string> heard;
    // Subscriptions pile up from check to check, so a message that also raised an event checked
    // earlier would add a second name and fail.
    const auto check = [&](const std::string& what, auto& event) {
        Hear(event, [&heard, what](const auto&... /*details*/) { heard.push_back(what); });
        Report(what, "any");
        // Empties `heard` as it is compared, ready for the next message.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(what));
    };
    check("BannerLoaded", H::BannerLoadedSuccessCallBack);
    check("BannerLoadFailed", H::BannerLoadedFailedCallBack);
    check("BannerClicked", H::BannerAdClickedCallback);
    check("BannerCollapsed", H::BannerAdCollapsedCallback);
    check("BannerExpanded", H::BannerAdExpandedCallabck);
    check("MRecLoaded", H::MrecLoadedSuccessCallBack);
    check("MRecLoadFailed", H::MrecLoadedFailedCallBack);
    check("MRecClicked", H::MrecAdClickedCallback);
    check("MRecCollapsed", H::MrecAdCollapsedCallback);
    check("MRecExpanded", H::MrecAdExpandedCallabck);
    check("InterstitialLoaded", H::InterstitialLoadedSuccessCallBack);
    check("InterstitialLoadFailed", H::InterstitialLoadedFailedCallBack);
    check("InterstitialDisplayFailed", H::InterstitialPlayFailedCallBack);
    check("InterstitialOpened", H::InterstitialOpenedCallBack);
    check("InterstitialClosed", H::InterstitialClosedCallBack);
    check("InterstitialDisplayed", H::InterstitialShownCallBack);
    check("InterstitialClicked", H::InterstitialClickedCallBack);
    check("RvLoaded", H::RewardedVideoLoadedSuccessCallBack);
    check("RvLoadFailed", H::RewardedVideoLoadedFailedCallBack);
    check("RvDisplayed", H::RewardedVideoPlaySuccessCallBack);
    check("RvClicked", H::RewardedVideoClickCallBack);
    check("RvDisplayFailed", H::RewardedVideoPlayFailedCallBack);
    check("RvRewarded", H::RewardedVideoGetRewardCallBack);
    check("RvClosed", H::RewardedVideoCloseCallBack);
    check("RvOpened", H::RewardedVideoOpenedCallBack);

    // Without a Reset in between, a second InitSDK listens to the messages again, so one RvOpened
    // raises its event twice.
    handler.InitSDK(true);
    Report("RvOpened", "any");
    EXPECT_THAT(heard, ElementsAre("RvOpened", "RvOpened"));
}

TEST_F(HandlerTest, AfterAResetItListensOnceAndCallsOnlyThePluginInstalledSince) {
    Start();
    handler.SetLoggerEnable(true);
    Report("RvLoaded", "rv");

    // The runtime is stopped before the handler is reset and started again after it.
    Engine::Runtime::Shutdown();
    WexAdHandler::Reset();
    Engine::Runtime::Start();
    // The baseline includes the lines written while the debug log was on, so any growth from here
    // comes from after the reset.
    const int debugLines = log.Count("WEX_AD_SDK");
    const auto next = std::make_shared<RecordingPlugins>();
    Vendors::Install({.plugins = next});
    EXPECT_FALSE(handler.Initialized());
    EXPECT_TRUE(handler.IsIdleStatus("rv"));

    int opened = 0;
    Hear(WexAdHandler::RewardedVideoOpenedCallBack, [&opened](const std::string& /*id*/) { ++opened; });
    handler.InitSDK(true);
    Report("SdkInitialized", "");
    Report("RvOpened", "rv");
    EXPECT_EQ(opened, 1);
    // The old plugin's one call dates from before the reset. Everything after it goes to `next`.
    EXPECT_THAT(Calls(), ElementsAre("enableAdLog(true)"));
    EXPECT_THAT(next->TakeCalls(), testing::Contains("initializeSdk()"));
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_EQ(log.Count("WEX_AD_SDK"), debugLines) << "the debug log is off again";
}

TEST_F(HandlerTest, RetriesBackOffAndEndAtTheNinthFailure) {
    Start();
    // The message marks the unit as failed and the explicit call asks for the retry.
    const auto fail = [&] {
        Report("RvLoadFailed", "rv");
        handler.ReloadAfterLoadingFailed(AdConfig::GetAdData(VIDEO));
    };
    // Moves engine time on, then steps without time until the runtime is idle, so that work begun
    // by a due retry is finished before the loads are counted.
    const auto loadsWithin = [&](double seconds) {
        Engine::Runtime::Step(seconds);
        EXPECT_TRUE(Eventually([] {
            Engine::Runtime::Step(0);
            return !Engine::Runtime::IsBusy();
        }));
        return Calls().size();
    };
    // The delay doubles from 2 seconds up to a ceiling of 64. It is probed on both sides: for 2,
    // no load after 1.5 seconds and one after 2.5.
    for (const double delay : {2, 4, 8, 16, 32, 64, 64, 64}) {
        fail();
        EXPECT_EQ(loadsWithin(delay - 0.5), 0U) << delay;
        EXPECT_EQ(loadsWithin(1), 1U) << delay;
    }
    fail();
    EXPECT_EQ(loadsWithin(100), 0U);

    fail();
    handler.TriggerAd(VIDEO);
    // The unit has failed again and could load, so a retry still pending would show up as a second
    // load.
    Report("RvLoadFailed", "rv");
    EXPECT_EQ(loadsWithin(100), 1U) << "a trigger loads now, in place of the retry";
}

using HandlerThreadsTest = HandlerTest;

TEST_F(HandlerThreadsTest, EventsMayBeSubscribedToWhileTheyAreRaised) {
    constexpr int ROUNDS = 200;
    Start();
    UnitEvent& event = WexAdHandler::BannerAdClickedCallback;
    std::atomic<int> heard = 0;
    std::mutex kept;
    std::vector<UnitEvent::Subscription> subscriptions;
    const auto subscribe = [&] {
        for (int round = 0; round < ROUNDS; ++round) {
            // Removes a subscription at once, so that the list also shrinks while the event is
            // being raised.
            event.Unsubscribe(event.Subscribe([](const std::string& /*id*/) {}));
            const auto subscription = event.Subscribe([&heard](const std::string& /*id*/) { ++heard; });
            // Guards the vector that both threads fill. The event gets no lock from the test, as
            // its own thread safety is what is tested.
            const std::scoped_lock lock(kept);
            subscriptions.push_back(subscription);
        }
    };
    {
        // Both threads are joined at the end of this block, so the count below starts from a
        // complete list.
        const std::jthread first(subscribe);
        const std::jthread second(subscribe);
        for (int round = 0; round < ROUNDS; ++round) {
            Report("BannerClicked", "banner");
        }
    }
    // How many callbacks ran during the race depends on timing, so counting starts afresh: 2
    // threads with 200 lasting subscriptions make 400.
    heard = 0;
    Report("BannerClicked", "banner");
    EXPECT_EQ(heard, 2 * ROUNDS);
    // The event is static and these callbacks refer to the local `heard`, so they must be gone
    // before the test returns.
    for (const UnitEvent::Subscription subscription : subscriptions) {
        event.Unsubscribe(subscription);
    }
}

}  // namespace
