/*
 * Describes the parts of a puzzle theme and builds their components. SInit fills a static table
 * that gives each part its kind of component and the path of its holder, and the constructor runs
 * it so that the base class finds the table ready when it gathers the parts. The base then creates
 * each component through InnerCreateSkinComp, which adds the fallbacks for themes that lack a
 * light or parking colours.
 */
#include "skins/theme/ThemeSkin.h"

#include "shell/assets/AssetUtils.h"
#include "skins/theme/MaterialSkinComp.h"
#include "skins/theme/TemplateSkinComp.h"

namespace Kestrane::Script::Skin {
namespace {

SkinCompConfig Needed(ESkinCompType type, std::string path) {
    return {.ECompType = type, .HierarchyPath = std::move(path), .IsMissingLogError = true, .IsResCanBeNull = false};
}

SkinCompConfig Optional(ESkinCompType type, std::string path) {
    return {.ECompType = type, .HierarchyPath = std::move(path)};
}

// Takes a finished configuration, so it can wrap either of the two above. The base class then
// keeps the part's component and uses it again after a hard reset.
SkinCompConfig Persistent(SkinCompConfig config) {
    config.IsDontDestroyOnLoad = true;
    config.IsDontDestroyOnLoadHasSet = true;
    config.IsEnsureRootTransform = true;
    return config;
}

// "top" gives "/SceneRoot/SceneContentRoot/top/PivotOffset".
std::string SidePath(std::string_view side) {
    return fmt::format("/SceneRoot/SceneContentRoot/{}/PivotOffset", side);
}

}  // namespace

void ThemeSkin::SInit() {
    // The table is shared by all theme skins, so later ones use what the first has built.
    if (!s_mapECompToConfig.empty()) return;
    using enum EThemeComp;
    using enum ESkinCompType;
    // An empty path marks a part that may have no holder: its component is created all the same,
    // and a template component then skips its work without an error.
    s_mapECompToConfig = {
        {SceneTop, Needed(Template, SidePath("top"))},
        {SceneBottom, Needed(Template, SidePath("bottom"))},
        {SceneLeft, Needed(Template, SidePath("left"))},
        {SceneRight, Needed(Template, SidePath("right"))},
        {SceneBossTop, Optional(Template, SidePath("bossTop"))},
        {Exit, Needed(Template, "Exit")},
        {Wall, Optional(Template, "")},
        {UIParticle, Persistent(Optional(Template, "/IndestructibleCanvas/UIParticleForScene"))},
        {LightMain, Optional(Template, "/Lights/LightMain")},
        {CameraBgColor, Needed(CameraColor, "")},
        {AroundGroundColor, Needed(MaterialColor, "Ground")},
        {ParkingGroundColor, Optional(MaterialColor, "ParkGround")},
        {ParkingLineColor, Optional(MaterialColor, "Line")},
    };
}

std::shared_ptr<SkinComp> ThemeSkin::InnerCreateSkinComp(EThemeComp part, Engine::Ref<Engine::SceneObject> holder) {
    std::shared_ptr<SkinComp> comp = TypedSkin::InnerCreateSkinComp(part, holder);
    // TemplateSkinComp falls back on this template when the theme has no light. The part's own
    // name is the asset's name in the common bundle.
    if (part == EThemeComp::LightMain) {
        if (auto* light = dynamic_cast<TemplateSkinComp*>(comp.get())) {
            light->DefaultSkinTemplate = ::Utils::LoadBundleAs<Engine::Template>(::Utils::COMMONAB_NAME, NameOf(part));
        }
    } else if (part == EThemeComp::ParkingGroundColor || part == EThemeComp::ParkingLineColor) {
        if (auto* paint = dynamic_cast<MaterialSkinComp*>(comp.get())) {
            const bool isGround = part == EThemeComp::ParkingGroundColor;
            paint->DefaultColor = isGround ? DefaultParkingGroundColor : DefaultParkingLineColor;
        } else {
            Engine::Log::Error("{} is not MaterialSkinComp", NameOf(part));
        }
    }
    return comp;
}

}  // namespace Kestrane::Script::Skin
