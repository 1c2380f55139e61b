/*
 * Runs the splash, scene switches, reloads and the curtain in real time steps and checks what is
 * active at each moment. The fixture ships its own scenes archive and links the real archives
 * beside it, then starts the managers. Times are tested in pairs, one step just before a change
 * and one just after. The panel count shows whether the curtain or a popup is still up.
 */
#include "engine/assets/Archive.h"
#include "engine/device/Screen.h"
#include "shell/Utils.h"
#include "shell/scenes/LoadScenePanel.h"
#include "shell/scenes/SplashScene.h"
#include "shell/ui/Panel.h"
#include "support/ShellTest.h"
#include "support/ShippedArchives.h"

using namespace Engine;

namespace {

/// The real curtain and strings, with two scenes that hold nothing but a canvas.
class SceneFlowTest : public ShellTest {
protected:
    SceneFlowTest() {
        const std::string scene = R"({"children": [{"name": "Canvas", "components": [{"type": "Canvas"}]}]})";
        const auto folder =
            _archives.Add("scenes", {{"kestrane.template", scene}, {"City.template", scene}}).parent_path();
        for (const char* name : {"common", "cars", "resources"}) {
            // The links put the real archives in the folder of the shipped one, where they are
            // found next to the two bare scenes.
            std::filesystem::create_symlink(_realFolder / name, folder / name);
        }
        StartManagers();
    }

    static void EnterPuzzleScene() {
        Scene::Load(Utils::PARKING_SCENE_NAME);
        RunFrames(1);
    }

    static Ref<SceneObject> ShowSplash() {
        const Ref<SceneObject> splash = SceneObject::Create("Splash");
        splash->Add<SplashScene>();
        return splash;
    }

private:
    // Declared before _archives, and members are initialized in that order, so the root is read
    // before ShippedArchives is constructed.
    std::filesystem::path _realFolder = Archive::ShippedRoot() / AssetBundleHelper::ASSET_BUNDLE_FOLDER;
    ShippedArchives _archives;
};

TEST_F(SceneFlowTest, TheSplashStaysTwoSecondsAndFadesOverThePuzzleScene) {
    const auto splash = ShowSplash();
    // The two seconds count from this log line: still the splash at 1.9, the puzzle scene at 2.1,
    // and the splash faded out by 2.4.
    RunUntil([this] { return log.Count("Loading time: ") == 1; });
    RunSeconds(1.9);
    EXPECT_FALSE(Utils::IsInGameScene());
    EXPECT_EQ(Utils::GetCurrentUiCanvas(), canvas);
    RunSeconds(0.2);
    EXPECT_TRUE(Utils::IsInGameScene());
    EXPECT_TRUE(splash);
    RunSeconds(0.3);
    EXPECT_FALSE(splash);
    // The managers have to outlive the change of scene.
    EXPECT_TRUE(Managers::UserData());
}

TEST_F(SceneFlowTest, TheSplashWaitsForAnAnswerToTheConsentDialog) {
    // Returning true reports that a dialog is up, which holds the splash until the consent status
    // is set.
    Upcalls::Get().showPendingConsentDialog = [this](Ref<SceneObject> parent) { return parent == canvas; };
    ShowSplash();
    RunUntil([this] { return log.Count("Loading time: ") == 1; });
    RunSeconds(20);
    EXPECT_FALSE(Utils::IsInGameScene());
    Managers::UserData()->SetGdprStatus(GDPRStatus::Rejected);
    // The two seconds are long over, so the answer alone is enough to go on.
    RunSeconds(0.3);
    EXPECT_TRUE(Utils::IsInGameScene());
}

TEST_F(SceneFlowTest, ASwitchHappensBehindTheCurtainAndIgnoresFurtherRequests) {
    EnterPuzzleScene();
    Component& host = *Managers::UserData();
    std::vector<std::string> actions;
    Utils::LoadSceneAsync(host, Utils::CITY_SCENE_NAME, [&] { actions.push_back("in " + Scene::ActiveName()); });
    RunSeconds(0.5);
    // Both requests come half a second into the first switch and are dropped: "second" is never
    // recorded, and the city is the scene that stays.
    Utils::LoadSceneAsync(host, Utils::PARKING_SCENE_NAME, [&] { actions.emplace_back("second"); });
    host.Run(Utils::ReloadScene());
    RunSeconds(0.45);
    EXPECT_EQ(Panel::ShowingCount(), 1);
    // At 0.95 seconds the opening has shrunk to nothing, so the curtain is closed, and the action
    // has not run yet.
    EXPECT_EQ(Scene::Find("Unmask")->LocalScale().x, 0);
    EXPECT_TRUE(actions.empty());

    RunSeconds(0.1);
    RunUntil(Utils::IsInCityScene);
    RunSeconds(2);
    // The action saw the old scene as the active one, so it runs before the switch.
    EXPECT_THAT(actions, testing::ElementsAre("in kestrane"));
    EXPECT_TRUE(Utils::IsInCityScene());
    EXPECT_FALSE(Utils::IsChangingScene());
    EXPECT_EQ(Panel::ShowingCount(), 0);
}

TEST_F(SceneFlowTest, EachReloadReleasesTheSceneOnceAndTakesItsPopupsAlong) {
    EnterPuzzleScene();
    int releases = 0;
    Upcalls::Get().releasePuzzleScene = [&] { ++releases; };
    for (int reload = 1; reload <= 2; ++reload) {
        const auto popup = Utils::InstantiateFromCommonAb("QuitPanel", Utils::GetCurrentUiCanvas());
        Managers::UserData()->Run(Utils::ReloadScene());
        // The second request falls into the running reload and must not release the scene again.
        Managers::UserData()->Run(Utils::ReloadScene());
        RunSeconds(1.1);
        EXPECT_FALSE(popup);
        EXPECT_EQ(releases, reload);
        EXPECT_EQ(Panel::ShowingCount(), 0);
    }
}

TEST_F(SceneFlowTest, TheCurtainOpensPastTheCornersAndGoes) {
    Screen::SetSize(1081, 1921);
    EXPECT_NEAR(LoadScenePanel::FullOpenScale(), 21.597, 0.001);
    Utils::ShowOutLoading();
    // Opening takes half a second: the curtain still counts at 0.45 and is gone at 0.55.
    RunSeconds(0.45);
    EXPECT_EQ(Panel::ShowingCount(), 1);
    RunSeconds(0.1);
    EXPECT_EQ(Panel::ShowingCount(), 0);
}

}  // namespace
