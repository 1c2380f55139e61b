/*
 * Follows the consent question from the first launch to a later change of mind, with the region
 * set to one where it is asked. The answer is read back from the saved preferences, and opened web
 * pages are read from a list of addresses. Settings and preferences are written before each launch
 * that depends on them.
 */
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "play/support/Scenario.h"
#include "shell/Managers.h"
#include "shell/player/UserDataManager.h"

namespace {

using ConsentScenarioTest = Scenario;

// These are the numbers under which the answer is saved.
constexpr int ACCEPTED = 1;
constexpr int REJECTED = 2;

TEST_F(ConsentScenarioTest, ItIsAskedOnceRememberedAndCanBeChanged) {
    SetSettings({{"web_site", "https://maker.example"}});
    Launch({"--region", "FR"});
    Script({"until GdprPanel", "wait 10"});
    EXPECT_FALSE(IsShown("GameCanvas"));
    Script({"tap Policy", "tap MoreBtn", "tap BackBtn"});
    EXPECT_EQ(Do("urls")["urls"], Json::array({"https://maker.example/privacy.html"}));
    EXPECT_THAT(TextOf("Content/Content"), testing::HasSubstr("Kestrane"));
    // Saving the detailed page without touching its switch counts as a refusal.
    Script({"tap MoreBtn", "tap SaveBtn", "ready"});
    EXPECT_EQ(Preferences()["GdprStatus"], REJECTED);

    Launch({"--region", "FR"});
    Script({"ready", "open AboutPanel", "wait 0.3"});
    // Going back drops the switched toggle. The next visit must start from the saved refusal
    // again, because a single tap then leads to acceptance.
    Script({"tap Personalized", "wait 0.3", "tap Content/Toggle", "tap BackBtn", "until !PersonalizePanel"});
    EXPECT_EQ(Preferences()["GdprStatus"], REJECTED);
    Script({"tap Personalized", "wait 0.3", "tap Content/Toggle", "tap SaveBtn", "until !PersonalizePanel"});
    EXPECT_EQ(Preferences()["GdprStatus"], ACCEPTED);
}

TEST_F(ConsentScenarioTest, APluginThatStartsLateHasItAskedOverTheLevel) {
    // A stored answer lets the game reach the level without asking. The status is then cleared and
    // the plugin's start message sent by hand, so the question appears over the running level.
    SetPreferences({{"GdprStatus", REJECTED}});
    LaunchHere({.region = "FR"});
    Do("ready");

    Managers::UserData()->SetGdprStatus(GDPRStatus::Unknown);
    Engine::Scene::PostMessage("WexSdkCallbacks", "OnWexCallback", R"({"type": "OnSdkInitializedCallback"})");
    Script({"until GameCanvas/GdprPanel", "wait 0.3", "tap AcceptBtn", "ready"});
    EXPECT_EQ(Preferences()["GdprStatus"], ACCEPTED);
}

TEST_F(ConsentScenarioTest, WithoutAPluginNobodyIsAskedAndNoAdShows) {
    SetSettings({{"ad_plugin", "none"}});
    Launch({"--region", "FR"});
    Do("ready");
    EXPECT_FALSE(IsShown("HouseBanner"));
    // Not even a default answer may be saved when nobody was asked.
    EXPECT_FALSE(Preferences().contains("GdprStatus"));
}

TEST_F(ConsentScenarioTest, TheAboutPageNamesTheVersionAndLeadsToTheDocuments) {
    SetSettings({{"web_site", "https://maker.example"}});
    Launch();
    Script({"ready", "open SettingPanel", "wait 0.3", "tap AboutBtn", "wait 0.3", "tap PrivacyBtn", "tap TermBtn"});
    EXPECT_EQ(TextOf("ContentText/Version"), "Version " + Engine::Device::Info().appVersion);
    // The addresses must be listed in the order of the taps.
    EXPECT_EQ(Do("urls")["urls"],
              Json({"https://maker.example/privacy.html", "https://maker.example/useragreement.html"}));
}

}  // namespace
