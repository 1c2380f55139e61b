/*
 * Checks that changing the theme swaps scenery, lights, weather and ground colours in a scene, and
 * what remains when a theme lacks a part. The fixture writes small theme archives and builds the
 * objects that the skin looks up by path, all before the first theme is applied. Apply then loads
 * a theme and hands it to one long-lived skin, so a second call also shows how the previous theme
 * is cleared away. The results are read from the scene by path.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/extensions/IndestructibleRoot.h"
#include "skins/catalogue/CarSkinData.h"
#include "skins/catalogue/ThemeSkinData.h"
#include "skins/theme/ThemeSkin.h"
#include "support/EngineTest.h"
#include "support/ShippedArchives.h"

namespace {

using Engine::Color;
using Engine::Ref;
using Engine::SceneObject;
using Kestrane::Script::Skin::ThemeSkin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view TOP = "/SceneRoot/SceneContentRoot/top/PivotOffset";
constexpr std::string_view BOSS_TOP = "/SceneRoot/SceneContentRoot/bossTop/PivotOffset";
constexpr std::string_view WEATHER = "/IndestructibleRoot/IndestructibleCanvas/UIParticleForScene";

/// Theme 1 has every part, theme 2 only those that it must have, and theme 3 lacks the ground's colour too.
class ThemeSkinTest : public EngineTest {
protected:
    ThemeSkinTest() {
        // This light lies outside the theme archives and takes over when a theme has none of its
        // own.
        _archives.Add("common", {{"LightMain.template", R"({"name": "daylight"})"}});
        for (const int id : {1, 2, 3}) {
            AddTheme(id);
        }
        for (const std::string side : {"top", "bottom", "left", "right", "bossTop"}) {
            MakePath({"SceneRoot", "SceneContentRoot", side, "PivotOffset"});
        }
        MakePath({"Lights", "LightMain"});
        // Gives the exit something to lose, so that a test can tell replacing from adding.
        SceneObject::Create("the scene's own", MakePath({"GameRoot", "Exit"}));
        for (const char* ground : {"Ground", "ParkGround", "Line"}) {
            // All three grounds start with the same material, so colouring it in place would show
            // on the others and in sceneMaterial.
            MakePath({"GameRoot", ground})->Add<Engine::MeshRenderer>()->SetSharedMaterial(sceneMaterial);
        }
        MakePath({"Camera"})->Add<Engine::Camera>();
        // Moves the canvas below the indestructible root, which is why the weather's path starts
        // there although the canvas is created at the top.
        Kestrane::Script::Utils::ExtentionHelper::SetRootDontDestroyOnLoad(
            MakePath({"IndestructibleCanvas", "UIParticleForScene"}));
    }

    void Apply(int id) {
        // The record lives only for this call. Its archive is opened before the skin is changed,
        // since the parts come out of it.
        ThemeSkinData theme(id);
        theme.LoadAb();
        skin.SetSkinHolder(Engine::Scene::Find("/GameRoot"));
        skin.ChangeSkin(&theme);
    }

    static std::vector<std::string> Shown(std::string_view holder) {
        std::vector<std::string> names;
        // The holder must exist, as the result of Find is used unchecked; an empty holder gives an
        // empty list.
        for (const Ref<SceneObject> child : Engine::Scene::Find(holder)->Children()) {
            names.push_back(child->Name());
        }
        return names;
    }

    static Color ColorOf(std::string_view ground) {
        return Engine::Scene::Find(ground)->Require<Engine::MeshRenderer>()->SharedMaterial()->color;
    }

    std::shared_ptr<Engine::Material> sceneMaterial = std::make_shared<Engine::Material>();
    ThemeSkin skin{nullptr};

private:
    static Ref<SceneObject> MakePath(const std::vector<std::string>& names) {
        Ref<SceneObject> parent;
        for (const std::string& name : names) {
            // Objects that exist are reused and only the rest are created, so the five sides end
            // up under a single SceneRoot.
            const Ref<SceneObject> known = parent ? parent->Find(name) : Engine::Scene::Top().Find(name);
            parent = known ? known : SceneObject::Create(name, parent);
        }
        return parent;
    }

    void AddTheme(int id) const {
        std::map<std::string, std::string> entries;
        const auto addTemplate = [&](std::string_view path) {
            // All the templates of a theme carry the same name, such as "theme 2", so a child's
            // name tells which theme it came from. The doubled braces become single ones in the
            // JSON.
            entries[fmt::format("Theme/Skin{}/Templates/{}.template", id, path)] =
                fmt::format(R"({{"name": "theme {}"}})", id);
        };
        const auto addColor = [&](std::string_view name) {
            // The name is used for both folder and file, as in
            // Theme/Skin3/Colors/AroundGroundColor/AroundGroundColor.mat.
            entries[fmt::format("Theme/Skin{0}/Colors/{1}/{1}.mat", id, name)] = R"({"color": "#FF0000"})";
        };
        for (const std::string side : {"Top", "Bottom", "Left", "Right"}) {
            addTemplate("ScenePart/Scene" + side);
        }
        addTemplate("Exit/Exit");
        addColor("CameraBgColor");
        if (id <= 2) addColor("AroundGroundColor");
        if (id == 1) {
            for (const char* path : {"ScenePart/SceneBossTop", "UIParticle/UIParticle", "LightMain/LightMain"}) {
                addTemplate(path);
            }
            addColor("ParkingGroundColor");
            addColor("ParkingLineColor");
        }
        _archives.Add(fmt::format("themeskin.skin{}", id), entries);
    }

    ShippedArchives _archives;
};

TEST_F(ThemeSkinTest, EachPartReplacesWhatItsHolderHadAtOnce) {
    Apply(1);

    // No frame has run since Apply, so the old object must be gone immediately and not at the end
    // of a frame.
    EXPECT_THAT(Shown("/GameRoot/Exit"), ElementsAre("theme 1"));
    EXPECT_THAT(Shown(BOSS_TOP), ElementsAre("theme 1"));
    EXPECT_FALSE(Engine::Scene::Find("the scene's own"));
    EXPECT_EQ(Engine::Camera::Main()->BackgroundColor(), (Color{1, 0, 0}));
    EXPECT_EQ(ColorOf("Line"), (Color{1, 0, 0}));
    EXPECT_EQ(sceneMaterial->color, Color()) << "the next scene shares this material";
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ThemeSkinTest, NothingOfTheLastThemeStaysWhereTheNextHasNoPart) {
    Apply(1);
    Apply(2);

    // Theme 2 has its own top, but no boss top, weather, light or parking colours. Those holders
    // are emptied, the light falls back to the common one and the colours to the skin's defaults.
    EXPECT_THAT(Shown(TOP), ElementsAre("theme 2"));
    EXPECT_THAT(Shown(BOSS_TOP), IsEmpty());
    EXPECT_THAT(Shown(WEATHER), IsEmpty());
    EXPECT_THAT(Shown("/Lights/LightMain"), ElementsAre("daylight"));
    EXPECT_EQ(ColorOf("ParkGround"), ThemeSkin::DefaultParkingGroundColor);
    EXPECT_EQ(ColorOf("Line"), ThemeSkin::DefaultParkingLineColor);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ThemeSkinTest, OnlyTheWeatherOutlastsAResetAndTheSameThemeAgain) {
    Apply(1);
    // Keeps the object itself, not its name: a new copy of the same weather would have an equal
    // name but fail the last check.
    const Ref<SceneObject> weather = Engine::Scene::Find(WEATHER)->ChildAt(0);

    skin.ResetSkin(false);
    EXPECT_THAT(Shown(TOP), IsEmpty());
    Apply(1);
    EXPECT_THAT(Shown(TOP), ElementsAre("theme 1"));
    EXPECT_THAT(Engine::Scene::Find(WEATHER)->Children(), ElementsAre(weather));
}

TEST_F(ThemeSkinTest, WhatIsMissingIsLoggedAndTheRestIsApplied) {
    Engine::Scene::Find("/GameRoot/Exit")->DestroyNow();
    Apply(3);
    const CarSkinData noTheme(3);
    // A car record is refused with "type not fit", the last error, and theme 3 stays in place. The
    // three errors before it come from applying that theme.
    skin.ChangeSkin(&noTheme);

    EXPECT_THAT(
        log.Errors(),
        ElementsAre("Load res failed! AroundGroundColor = Theme/Skin3/Colors/AroundGroundColor/AroundGroundColor.mat",
                    "find go failed! go = GameRoot, Exit = Exit", HasSubstr("AroundGroundColor  change skin res null"),
                    "type not fit"));
    EXPECT_THAT(Shown(TOP), ElementsAre("theme 3"));
    // With no colour in the theme, the ground keeps the one it had.
    EXPECT_EQ(ColorOf("Ground"), Color());
}

}  // namespace
