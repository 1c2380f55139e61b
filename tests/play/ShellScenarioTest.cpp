/*
 * Plays through the start of the game, its settings and its saved state by scripted commands.
 * Tests that launch the game in their own process can also look at its managers directly or swap
 * its hooks, while the others judge by what is shown and what is saved. Waits are part of the
 * checks, since several rules here are about time.
 */
#include "play/support/Scenario.h"
#include "shell/IGameManager.h"
#include "shell/Managers.h"
#include "shell/Upcalls.h"
#include "shell/audio/AudioManager.h"
#include "shell/player/UserDataManager.h"
#include "shell/scenes/SceneUtils.h"

namespace {

class ShellScenario : public Scenario {
protected:
    // Waits for the splash to appear before waiting for it to go, because its absence would also
    // be true before it was first shown.
    void Start(const std::vector<std::string>& options = {}) {
        Launch(options);
        Script({"until Splash", "until !Splash", "ready"});
    }

    void OpenSettings() { Script({"open SettingPanel", "wait 0.3"}); }
};

TEST_F(ShellScenario, TheSplashsTwoSecondsAreAllThatAPlayerWaits) {
    Launch();
    Do("wait 1.9");
    EXPECT_TRUE(IsShown("Splash/Picture"));
    // Together with the 1.9 seconds above, the splash has to be gone by about 2.5 seconds.
    Do("until !Splash 0.6");
    Do("ready");
}

// Three runs share one data folder. The first ends normally, the second is killed 0.05 seconds
// after the language is chosen, and the third must find the changes of both.
TEST_F(ShellScenario, ThePlayersStateSurvivesARestartAndAKill) {
    SetPreferences({{"coins", 345}, {"puzzleIdx", 3}});
    Start();
    OpenSettings();
    Script({"tap SoundBtn", "wait 0.1"});
    Close();

    Start();
    OpenSettings();
    const std::string englishTitle = TextOf("SettingPanel/SafeArea/Title");
    Script({"tap VibrateBtn", "tap Languagebtn", "wait 0.3", "tap LanguageItem#2", "wait 0.05"});
    Kill();

    Start();
    EXPECT_EQ(TextOf("CoinCount"), "345");
    OpenSettings();
    EXPECT_NE(TextOf("SettingPanel/SafeArea/Title"), englishTitle);
    const Json saved = Preferences();
    EXPECT_EQ(saved["sound"], 0);
    EXPECT_EQ(saved["vibrate"], 0);
    EXPECT_EQ(saved["locale"], "de");
}

TEST_F(ShellScenario, TheCurtainSwallowsTouches) {
    Start();
    OpenSettings();
    // The second item is tapped 0.1 seconds after the first, while the panel is still closing. If
    // that touch got through, the locale would be "de" and not "fr".
    Script({"tap Languagebtn", "wait 0.3", "tap LanguageItem#1", "wait 0.1", "tap LanguageItem#2",
            "until !LanguagePanel"});
    EXPECT_EQ(Preferences()["locale"], "fr");
}

/// The parameter is where on the vibrate row the finger lands: its name or its switch.
class VibrateRowScenario : public Scenario, public testing::WithParamInterface<const char*> {};

TEST_P(VibrateRowScenario, SwitchesVibrationWithoutASound) {
    LaunchHere();
    Script({"until !Splash", "ready", "open SettingPanel", "wait 1"});
    // The sound of opening the panel must have ended, or the silence checked below would prove
    // nothing.
    ASSERT_FALSE(Managers::Audio()->IsPlaying());
    Do(std::string("tap VibrateBtn/") + GetParam());
    EXPECT_FALSE(Managers::UserData()->IsVibrate());
    EXPECT_FALSE(Managers::Audio()->IsPlaying());

    Do("tap Languagebtn");
    EXPECT_TRUE(Managers::Audio()->IsPlaying()) << "the other rows click";
}

INSTANTIATE_TEST_SUITE_P(Spots, VibrateRowScenario, testing::Values("Label", "Toggle"));

// Never reports itself as started, whether or not its startup throws.
class BrokenManager : public Engine::Component, public IGameManager {
public:
    explicit BrokenManager(bool throws) : _throws(throws) {}

    ManagerStatus status() const override { return ManagerStatus::Shutdown; }
    void Startup() override {
        if (_throws) throw std::runtime_error("out of order");
    }

private:
    bool _throws;
};

/// The parameter says whether the first manager throws, or merely never starts.
class BrokenManagerScenario : public Scenario, public testing::WithParamInterface<bool> {};

TEST_P(BrokenManagerScenario, TheGameRunsAllTheSame) {
    AllowErrors();
    LaunchHere();
    // The capture takes the old hook before the new one replaces it, so the call inside reaches
    // the original and not itself. The broken manager is enlisted ahead of the rest.
    Upcalls::Get().enlistManagers = [enlistTheRest = Upcalls::Get().enlistManagers](Managers& managers) {
        managers.Object().Add<BrokenManager>(GetParam());
        managers.Enlist<BrokenManager>();
        enlistTheRest(managers);
    };
    // The splash outlasts its usual two seconds while a manager is not ready, but must give up
    // waiting before 6.9 seconds.
    Do("wait 4.9");
    EXPECT_TRUE(IsShown("Splash/Picture"));
    Script({"until !Splash 2", "ready"});
    EXPECT_TRUE(Utils::IsInGameScene());
    EXPECT_EQ(Do("errors")["lines"], GetParam() ? Json::array({"out of order"}) : Json::array());
}

INSTANTIATE_TEST_SUITE_P(Shell, BrokenManagerScenario, testing::Bool());

}  // namespace
