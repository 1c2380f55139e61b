/*
 * Puts skins on in a level that runs inside the test process and compares the objects in the scene
 * with the templates they were made from. WearEach walks through the skins of one kind and runs
 * the caller's check twice, after the live change and after a reload. The tests built on
 * FirstWearingTest prepare preferences or archives before the game starts, to cover awards that
 * must survive a restart and play without skin archives.
 */
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/scenery/ExitGateController.h"
#include "play/support/LotTest.h"
#include "shell/Managers.h"
#include "shell/player/UserDataManager.h"
#include "skins/SkinManager.h"
#include "skins/debug/SuperTest.h"
#include "support/ShippedArchives.h"

namespace {

using Engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;

class WearingTest : public LotTest {
protected:
    static SkinManager& Skins() { return *Managers::Skin(); }

    /// One car of each length, all free to leave northwards.
    static Puzzle OpenLot() {
        // The cars are 3, 4 and 5 long and stand in separate columns facing north, so none blocks
        // another. Tests address them by their index here, 0 to 2.
        Puzzle lot{.Width = 8, .Height = 8};
        lot.Cars = {Parked(3, Orientation::North, {0, 0}), Parked(4, Orientation::North, {3, 0}),
                    Parked(5, Orientation::North, {6, 0})};
        lot.Wall.South = {{0, lot.Width}};
        return lot;
    }

    static void Reload() {
        // The old controller is held by a reference that turns empty once the object is gone.
        // Waiting for swipes alone could end at once, on the level that is about to be replaced.
        const Ref<GameController> old = Level();
        Level().Replay();
        Await([&] { return !old && Drive::TakesSwipes(); });
    }

    /// Puts each skin of the kind on in a running level, and checks it there and again after a reload.
    template <class Record>
    void WearEach(SkinType type, void (SkinManager::*choose)(int), void (*check)(const Record&)) {
        Load(OpenLot());
        // Backwards, so that the default is a change too.
        for (int index = Skins().GetSkinCount(type) - 1; index >= 0; --index) {
            // The loop goes by position in the list, while choosing goes by the skin's own id. The
            // cast to a reference throws if the manager hands out a record of another kind.
            const auto& skin = dynamic_cast<const Record&>(*Skins().GetSkinInfoByIndex(type, index));
            SCOPED_TRACE(skin.AbName);
            EXPECT_TRUE(skin.LoadThumbnail());
            (Skins().*choose)(skin.Id);
            // Choosing changes what the manager holds as current, and this call brings it to the
            // level that is already running. The later reload covers the other path, where a new
            // level dresses itself.
            Level().UpdateSkin(type);
            // The checks read from the loaded archive, so the test stops here if it is absent.
            ASSERT_TRUE(skin.AbLoaded());
            Drive::RunFrame();
            check(skin);
            Reload();
            check(skin);
        }
    }

    // Returns as soon as the gate is open, which may be before the car has left the lot.
    static void DriveOutThroughTheGate() {
        Drive::SwipeCar(Car(0), Orientation::North);
        Await([] { return Level().ExitGate()->IsOpen(); });
    }
};

TEST_F(WearingTest, EveryCarSetGoesOnAllThreeLengthsWithOneMaterial) {
    WearEach<CarSkinData>(SkinType::Car, &SkinManager::ChangeCarSkin, [](const CarSkinData& skin) {
        // The first car's material is the yardstick: every material slot on all three bodies must
        // hold this same object, not merely an equal one.
        const auto shared = Car(0).Require<Engine::MeshRenderer>()->SharedMaterial();
        // The number is both the car's index in the lot and the suffix of its model, so car 1,
        // which is four long, is compared with car_1.
        for (const int length : {0, 1, 2}) {
            const Ref<Engine::SceneObject> body = Car(length).Child("body");
            const auto model = skin.AbLoaded()->Load<Engine::Template>(fmt::format("car_{}", length));
            EXPECT_EQ(body->Require<Engine::MeshFilter>()->SharedMesh(),
                      model->Prototype()->Child<Engine::MeshFilter>("body")->SharedMesh());
            EXPECT_THAT(body->Require<Engine::MeshRenderer>()->SharedMaterials(), testing::Each(shared));
        }
    });
}

TEST_F(WearingTest, EveryExhaustTrailsAMovingCarAndNoOther) {
    WearEach<ExhaustSkinData>(SkinType::Exhaust, &SkinManager::UpdateCurExhaustSkinId, [](const ExhaustSkinData& skin) {
        const auto emittersOf = [](int id) { return Car(id).Object().GetAllInChildren<Engine::ParticleSystem>(); };
        // Car 1 takes over if car 0 cannot move. Car 2 is never swiped, so its emitters must stay
        // without particles.
        const int driver = Car(0).IsMovable() ? 0 : 1;
        const auto wanted = skin.CachedExhaustTemplate()->Prototype()->GetAllInChildren<Engine::ParticleSystem>();
        Drive::SwipeCar(Car(driver), Orientation::North);
        Drive::RunSeconds(0.2);

        // The sizes must agree before the loop indexes both lists. A failed assertion leaves just
        // this check, and WearEach goes on.
        ASSERT_EQ(emittersOf(driver).size(), wanted.size());
        for (size_t index = 0; index < wanted.size(); ++index) {
            EXPECT_EQ(emittersOf(driver)[index]->Settings().sprite, wanted[index]->Settings().sprite);
            EXPECT_GT(emittersOf(driver)[index]->ParticleCount(), 0U);
            EXPECT_EQ(emittersOf(2)[index]->ParticleCount(), 0U);
        }
        // Brings the driven car back, so that the next check starts from a full lot.
        Reload();
    });
}

TEST_F(WearingTest, EveryThemeFillsTheSceneAndHasAGateThatOpens) {
    WearEach<ThemeSkinData>(SkinType::Theme, &SkinManager::ChangeThemeSkin, [](const ThemeSkinData& skin) {
        const auto top = std::static_pointer_cast<Engine::Template>(skin.GetLoadedRes(EThemeComp::SceneTop));
        const auto holder = Engine::Scene::Find("/SceneRoot/SceneContentRoot/top/PivotOffset");
        // Exactly one child means that the top of the theme worn before has been taken away, not
        // just covered by the new one.
        ASSERT_EQ(holder->ChildCount(), 1);
        EXPECT_EQ(holder->GetInChildren<Engine::MeshFilter>()->SharedMesh(),
                  top->Prototype()->GetInChildren<Engine::MeshFilter>()->SharedMesh());
        // A theme may come without interface particles, and then nothing of an earlier theme may
        // be left here.
        EXPECT_EQ(Engine::Scene::Find("UIParticleForScene")->ChildCount(),
                  skin.GetLoadedRes(EThemeComp::UIParticle) ? 1 : 0);
        DriveOutThroughTheGate();
    });
}

TEST_F(WearingTest, SuperTestOpensTheCheatToolsOnTheDebugPanel) {
    const auto panel = Engine::Scene::Find("GameCanvas/DebugPanel");
    panel->SetActive(true);
    panel->Require<SuperTest>()->ShowWin();
    EXPECT_TRUE(IsShown("DebugPanel/CheatToolPanel"));
}

/// Starts the game itself, once it has prepared what the game should find.
class FirstWearingTest : public WearingTest {
protected:
    // Replaces the inherited set-up with nothing, so a test must call Start before it touches the
    // level.
    void SetUp() override {}

    void Start(const Json& preferences) {
        SetPreferences(preferences);
        SetSettings({{"ad_plugin", "none"}, {"remote_config", {{"rate_interval", "0"}}}});
        LaunchHere();
        Drive::AwaitPuzzleScene();
    }

    /// Wins the classic level of that number, continues from its celebration, and restarts the game in the shop.
    void WinAwardAndRestart(int number, int globalIndex) {
        // The count starts one below the number, so that this win is the one that reaches it. For
        // the tenth level, 9 are completed beforehand.
        Start({{"puzzleIdx", globalIndex}, {"completedClassicPuzzleCount", number - 1}});
        Puzzle lot = OpenLot();
        // With a single car left, one swipe wins the level.
        lot.Cars.resize(1);
        Load(lot, {false, number - 1, globalIndex});
        Script({"swipe 0 north", "until UnlockSkinPanel", "wait 1", "tap ContinueBtn", "tap ContinueBtn", "ready"});
        Launch();
        Script({"ready", "tap SkinBtn", "wait 0.3"});
        // Read after the restart, this shows that the step to the next level was saved. The global
        // index need not equal the classic number less one: the twentieth level has index 20, and
        // 21 is expected.
        EXPECT_EQ(Preferences()["puzzleIdx"], globalIndex + 1);
    }
};

TEST_F(FirstWearingTest, TheTenthLevelAwardsCarsForGood) {
    WinAwardAndRestart(10, 9);
    EXPECT_EQ(Preferences()["carSkin"], 1);
    EXPECT_FALSE(IsShown("CarSkinCell#1/Lock"));
}

TEST_F(FirstWearingTest, TheTwentiethLevelAwardsAThemeForGood) {
    WinAwardAndRestart(20, 20);
    Script({"tap ThemeBtn", "wait 0.5"});
    EXPECT_EQ(Preferences()["themeSkin"], 1);
    EXPECT_FALSE(IsShown("ThemeSkinCell#1/Lock"));
}

TEST_F(FirstWearingTest, WithoutAnySkinArchiveEachIsLoggedOnceAndPlayGoesOn) {
    namespace fs = std::filesystem;
    const fs::path shipped = Engine::Archive::ShippedRoot() / "AssetBundles";
    const ShippedArchives damaged;
    for (const fs::path& archive : fs::directory_iterator(shipped)) {
        // Skin archives carry their id in the extension, as in carskin.skin3, so the test is for
        // the beginning ".skin". All other archives are linked and stay available.
        if (archive.extension().string().starts_with(".skin")) continue;
        fs::create_symlink(archive, Engine::Archive::ShippedRoot() / "AssetBundles" / archive.filename());
    }
    AllowErrors();
    Start({{"puzzleIdx", CLASSIC.GlobalIndex}});
    // Loading, reloading and driving out give the same archives several occasions to be missed,
    // yet the list below allows one line for each, in this order.
    Load(OpenLot());
    Reload();
    DriveOutThroughTheGate();

    EXPECT_THAT(Do("errors")["lines"].get<std::vector<std::string>>(),
                ElementsAre(HasSubstr("carskin.skin3"), HasSubstr("themeskin.skin8"), HasSubstr("exhaustaudio.skin0"),
                            HasSubstr("exhaustskin.skin0"), HasSubstr("car_body_colors.skin3")));
}

}  // namespace
