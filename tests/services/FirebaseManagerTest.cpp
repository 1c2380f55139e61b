/*
 * Checks how the Firebase manager behaves before, during and after its dependency check. Events
 * logged early wait in a queue that is flushed once the check succeeds, and remote values have
 * fallbacks until the fetch is over. The last two tests answer the check from a second thread,
 * once while the main thread keeps using the manager and once after the manager is gone.
 */
#include <thread>

#include "AdServicesTest.h"
#include "engine/core/MainThread.h"

namespace {

using FirebaseManagerTest = AdServicesTest;
using enum FirebaseClient::DependencyStatus;

TEST_F(FirebaseManagerTest, EarlyEventsAndPropertiesWaitAndArriveConverted) {
    Launch();
    FirebaseManager& manager = *Managers::Firebase();
    // The first event carries the kinds of value that arrive, the second those that are left out:
    // a bool, an enum, an unsigned number and an empty value. The second event is still sent, with
    // no parameters. 1 << 40 is 1099511627776, which shows that a long is not cut to 32 bits.
    manager.LogEvent("First", {{"i", 7}, {"l", int64_t{1} << 40}, {"f", 0.5F}, {"d", 0.25}, {"t", "text"}});
    manager.LogEvent("Second", {{"flag", true}, {"member", AnalyticsEnum{"Box"}}, {"unsigned", 46U}, {"none", {}}});
    RunSettled(1);
    EXPECT_EQ(dataFolder.Read("analytics/firebase.jsonl"), "");

    ReleaseFirebase();
    EXPECT_THAT(
        Journals::Lines(dataFolder, "firebase", "event"),
        ElementsAre(
            R"({"event": "First", "parameters": {"i": 7, "l": 1099511627776, "f": 0.5, "d": 0.25, "t": "text"}})"_json,
            R"({"event": "Second", "parameters": {}})"_json));
    // These properties were set during the start, before Firebase was ready, so they waited like
    // the events.
    EXPECT_EQ(PropertiesAt("firebase")["lt_login_days"], "1");
    EXPECT_EQ(PropertiesAt("firebase")["ta_user_id"], ThinkingData::GetDistinctId());
    EXPECT_EQ(PropertiesAt("thinkingdata")["fir_instance_id"], "instance");
    EXPECT_EQ(log.Count("Received Registration Token"), 1);
    // The arrival of the token is logged, but not the token itself.
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(FirebaseManagerTest, AFailureWhileFlushingDropsTheRestOfTheQueue) {
    Launch();
    // The queue is flushed in order, so the exception at "Refused" comes after "Sent" and before
    // "Lost" is tried.
    for (const char* name : {"Sent", "Refused", "Lost"}) {
        Managers::Firebase()->LogEvent(name, {});
    }
    ReleaseFirebase();
    EXPECT_THAT(EventsAt("firebase"), ElementsAre("Sent"));
    EXPECT_THAT(log.Errors(), ElementsAre("Failed to log event:no thanks"));
}

TEST_F(FirebaseManagerTest, WithoutItsDependenciesNothingReachesItAndNoAdsStart) {
    Launch();
    ReleaseFirebase(Unavailable);
    Managers::Analytics()->LogEvent("Played");
    EXPECT_THAT(EventsAt("firebase"), IsEmpty());
    // The other destination does not depend on Firebase and still gets the event.
    EXPECT_THAT(EventsAt("thinkingdata"), ElementsAre("Played"));
    EXPECT_THAT(plugin->TakeCalls(), IsEmpty());
}

TEST_F(FirebaseManagerTest, RemoteValuesFallBackWhenEarlyOrOfAnotherKind) {
    Launch({{"wide", "4294967298"}, {"fraction", "2.5"}, {"word", "5 apples"}, {"flag", "True"}});
    const FirebaseManager& manager = *Managers::Firebase();
    // Before the fetch a number reads as 0 and a text as no value at all, which callers can tell
    // from an empty text.
    EXPECT_EQ(manager.GetIntRemoteConfig("first_interstitial"), 0);
    EXPECT_EQ(manager.GetStringRemoteConfig("rate_interval"), std::nullopt);

    ReleaseFirebase();
    // Launch was given neither of these two keys, so the values come from the defaults.
    EXPECT_EQ(manager.GetIntRemoteConfig("first_interstitial"), 5);
    EXPECT_EQ(manager.GetStringRemoteConfig("rate_interval"), "8,18,30");
    EXPECT_EQ(manager.GetStringRemoteConfig("absent"), "");
    // 4294967298 is 2^32 + 2; only the low 32 bits are kept, which leaves 2.
    EXPECT_EQ(manager.GetIntRemoteConfig("wide"), 2);
    // The whole text has to be a number of the kind asked for: "2.5" is no integer, and "5 apples"
    // is not read as 5.
    EXPECT_EQ(manager.GetIntRemoteConfig("fraction"), 0);
    EXPECT_EQ(manager.GetDoubleRemoteConfig("fraction"), 2.5);
    EXPECT_EQ(manager.GetDoubleRemoteConfig("word"), 0);
    EXPECT_TRUE(manager.GetBooleanRemoteConfig("flag"));
    EXPECT_FALSE(manager.GetBooleanRemoteConfig("word"));
    EXPECT_EQ(firebase->RemoteConfig().GetSettings().minimumFetchIntervalMilliseconds, 3'600'000);
}

using FirebaseThreadsTest = AdServicesTest;

TEST_F(FirebaseThreadsTest, TheStartUpRunsBesideAMainThreadThatKeepsAsking) {
    Launch({{"first_interstitial", "2"}});
    FirebaseManager& manager = *Managers::Firebase();
    // Zero means "not heard yet", so the remote value in this test must not be 0. It is atomic
    // because another thread writes it.
    std::atomic<int> heardOffMainThread = 0;
    manager.RemoteConfigFetched.Subscribe([&](const FirebaseManager& sender) {
        if (!Engine::MainThread::IsCurrent()) heardOffMainThread = sender.GetIntRemoteConfig("first_interstitial");
    });

    // Declared after the atomic, so the thread is joined before that goes out of scope.
    const std::jthread check(firebase->answer, Available);
    EXPECT_TRUE(Eventually([&] {
        // Each round logs an event, reads a value and changes the subscribers, while the start-up
        // may be flushing, fetching or notifying on the other side.
        RunFrames(1);
        manager.LogEvent("Meanwhile", {{"gate", manager.GetIntRemoteConfig("first_interstitial")}});
        manager.RemoteConfigFetched.Unsubscribe(manager.RemoteConfigFetched.Subscribe([](const auto& /*sender*/) {}));
        return heardOffMainThread != 0;
    }));
    EXPECT_EQ(heardOffMainThread, 2);
    Settle();
}

TEST_F(FirebaseThreadsTest, AnAnswerThatOutlivesTheManagerIsDropped) {
    Launch();
    Managers::Firebase()->Object().DestroyNow();
    RunFrames(1);
    // The fixture's own pointer keeps the client and its stored callback alive after the manager.
    // Joining at once means that the answer has been given before the next frame runs.
    std::jthread(firebase->answer, Available).join();
    RunFrames(1);
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_EQ(dataFolder.Read("analytics/firebase.jsonl"), "");
}

}  // namespace
