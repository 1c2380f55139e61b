/*
 * Drives the house ad plugins through the same string-named calls that the game uses, and checks
 * the messages that come back. An Inbox component in the scene writes the messages down;
 * HeardWithin lets game time pass and takes what has arrived. Each test therefore checks both the
 * order of messages and the time window in which they come.
 */
#include <thread>

#include <nlohmann/json.hpp>

#include "support/Settle.h"
#include "support/ShellTest.h"
#include "vendors/house/HouseAdPlugin.h"
#include "vendors/house/HouseComponents.h"
#include "vendors/house/HousePlugins.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Inbox : Component {
    void OnWexCallback(const std::string& text) {
        const auto message = nlohmann::json::parse(text);
        // An entry reads "TYPE ID", such as "OnRvLoadedCallback rv"; a missing key leaves its half
        // empty.
        heard.push_back(message.value("type", "") + " " + message.value("ad_id", ""));
    }
    void CheckOpenAdRestriction() { heard.emplace_back("question"); }

    std::vector<std::string> heard;
};

class HousePluginsTest : public ShellTest {
protected:
    HousePluginsTest() {
        RegisterHouseComponents();
        ComponentTypes::Register<Inbox>("Inbox")
            .Method("OnWexCallback", &Inbox::OnWexCallback)
            .Method("CheckOpenAdRestriction", &Inbox::CheckOpenAdRestriction);
        StartManagers();
    }

    // Emptying the list means that each expectation covers only the messages since the previous
    // call.
    std::vector<std::string> HeardWithin(double seconds) const {
        RunSettled(seconds);
        return std::exchange(inbox->heard, {});
    }

    PluginValue Call(std::string_view method, const std::string& id) const { return plugin->Call(method, {id, {}}); }

    // Created after the base class has set up the engine, but before this constructor's body
    // starts the managers.
    Ref<Inbox> inbox = SceneObject::Create("WexSdkCallbacks")->Add<Inbox>();
    PluginHandle plugin = std::make_shared<HouseAdPlugin>(true, "US");
};

TEST_F(HousePluginsTest, AVideoReportsInOrderAndRewardsOnlyAtItsEnd) {
    Call("showRv", "rv");
    // Loading takes time, so the unit is not ready straight after this call, and the show before
    // it has to fail.
    Call("loadRv", "rv");
    EXPECT_EQ(Call("isRvReady", "rv"), PluginValue(false));
    EXPECT_THAT(HeardWithin(1), ElementsAre("OnRvDisplayFailedCallback rv", "OnRvLoadedCallback rv"));

    Call("showRv", "rv");
    // The reward must be absent 4.9 seconds after showing and present by 7.9, which brackets the
    // end of the video.
    EXPECT_THAT(HeardWithin(4.9), ElementsAre("OnRvDisplayedCallback rv", "OnRvOpenedCallback rv"));
    EXPECT_THAT(HeardWithin(3), ElementsAre("OnRvRewardedCallback rv"));
    Click(*Scene::Find("HouseAd"), "CloseBtn");
    // A second click before the next frame must not report the closing twice.
    Click(*Scene::Find("HouseAd"), "CloseBtn");
    EXPECT_THAT(HeardWithin(1), ElementsAre("OnRvClosedCallback rv"));
    EXPECT_EQ(Call("isRvReady", "rv"), PluginValue(false));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(HousePluginsTest, OneFullScreenAdShowsAtATime) {
    Call("loadRv", "rv");
    Call("loadInterstitial", "inter");
    // Takes the two loaded messages, so that the list below starts with the display.
    HeardWithin(1);
    Call("showInterstitial", "inter");
    // The video is loaded, yet it counts as not ready while the interstitial is up; it is ready
    // again at the end.
    EXPECT_EQ(Call("isRvReady", "rv"), PluginValue(false));
    Click(*Scene::Find("HouseAd"), "CloseBtn");
    EXPECT_THAT(HeardWithin(6),
                ElementsAre("OnInterstitialDisplayedCallback inter", "OnInterstitialOpenedCallback inter",
                            "OnInterstitialClosedCallback inter"));
    EXPECT_EQ(Call("isRvReady", "rv"), PluginValue(true));
}

TEST_F(HousePluginsTest, TheBannerShowsOnlyOnceLoadedAndOutlivesTheOtherPlatformsUnit) {
    Call("showBanner", "banner");
    EXPECT_FALSE(Scene::Find("HouseBanner"));
    Call("loadBanner", "banner");
    HeardWithin(1);
    Call("showBanner", "banner");
    Call("destroyBanner", "banner2");
    EXPECT_TRUE(Scene::Find("HouseBanner"));
    Call("hideBanner", "banner");
    EXPECT_FALSE(Scene::Find("HouseBanner"));
}

TEST_F(HousePluginsTest, ConsentIsNeededInTheEeaAndTheUk) {
    // Norway is in the EEA without being in the EU, Switzerland is in neither, and an unknown
    // region needs no consent.
    for (const auto& [region, isNeeded] :
         {std::pair{"DE", true}, {"NO", true}, {"GB", true}, {"CH", false}, {"", false}}) {
        EXPECT_EQ(HouseAdPlugin(true, region).Call("shouldShowConsentDialog", {}), PluginValue(isNeeded)) << region;
    }
}

TEST_F(HousePluginsTest, TheAppOpenPluginAsksOnComingBack) {
    // The question is expected at an object of this name, so the inbox takes it on.
    inbox->Object().SetName("AdManager");
    HousePlugins plugins({});
    plugins.FindClass(PluginClasses::OPEN_AD)->Call("initialize", {});
    // Coming to the front without having been in the background must not raise the question.
    Runtime::OnBackground().Emit(false);
    Runtime::OnBackground().Emit(true);
    EXPECT_THAT(HeardWithin(0.1), IsEmpty());
    Runtime::OnBackground().Emit(false);
    EXPECT_THAT(HeardWithin(0.1), ElementsAre("question"));
}

using HousePluginsThreadsTest = HousePluginsTest;

TEST_F(HousePluginsThreadsTest, CallsMayComeFromAnyThread) {
    constexpr int ROUNDS = 30;
    const auto use = [this](const std::string& id) {
        for (int round = 0; round < ROUNDS; ++round) {
            plugin->Call("switchMediationPlatform", {round % 2});
            plugin->Call("getPlatform", {});
            Call("loadBanner", id);
            Call("showBanner", id);
        }
    };
    {
        const std::jthread other(use, "other");
        use("main");
        // Runs frames while the other thread may still be calling; the jthread joins at the end of
        // this block, before the count.
        RunFrames(ROUNDS);
    }
    // Two threads with 30 loads each give 60 messages, one for each load; none may be lost.
    EXPECT_EQ(HeardWithin(1).size(), 2U * ROUNDS);

    // The unit is loaded by now, and one frame is enough for a show called from another thread to
    // reach the scene.
    std::jthread(use, "other").join();
    RunFrames(1);
    EXPECT_TRUE(Scene::Find("HouseBanner"));
}

}  // namespace
